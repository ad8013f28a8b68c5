#pragma once

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

// Points every per-user folder (HOME and the XDG folders) at a fresh
// temporary folder before the application object exists, so a test never
// reads or writes a user's files. Removed again when the test ends.
class TestEnvironment
{
public:
    TestEnvironment();
    QString Root() const { return m_root.path(); }
    // Empties the per-user folders again, for a case repeated within one
    // test function (a timing premise that broke): it starts as the first
    // try did. Only the folders a TestEnvironment made are touched.
    static void ClearHome();

private:
    QTemporaryDir m_root;
};

// Sets the program's organisation and application names (as main() does).
void ApplyApplicationIdentity();

#define BRENNICK_TEST_MAIN_IMPL(AppClass, TestClass)      \
    int main(int argc, char *argv[])                      \
    {                                                     \
        TestEnvironment environment;                      \
        AppClass app(argc, argv);                         \
        ApplyApplicationIdentity();                       \
        TestClass test;                                   \
        return QTest::qExec(&test, argc, argv);           \
    }

// Test main for tests without widgets.
#define BRENNICK_TEST_MAIN(TestClass) BRENNICK_TEST_MAIN_IMPL(QCoreApplication, TestClass)
