#pragma once

#include <QApplication>

#include "testenvironment.h"
#include "warningguard.h"

// Test main for widget tests (run offscreen).
#define BRENNICK_GUI_TEST_MAIN(TestClass) BRENNICK_TEST_MAIN_IMPL(QApplication, TestClass)
