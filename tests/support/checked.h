#pragma once

#include <QtTest>

// A QtTest check (QVERIFY, QCOMPARE, QFAIL) inside a helper returns from the
// helper only: the test function would go on from a state the check has
// just ruled out, and a null pointer or an empty list would turn the
// reported failure into a crash. CHECKED runs such a helper and returns
// from the calling function as well once the test has failed, so the
// failure is reported as it happened:
//
//   CHECKED(StartRepair(dongle));
//   CHECKED(OpenPages(&dongle));
//
// A helper that calls another one through CHECKED is itself called through
// CHECKED. For a call whose value is wanted, check QTest::currentTestFailed()
// after it instead.
#define CHECKED(call)                          \
    do {                                       \
        call;                                  \
        if (QTest::currentTestFailed())        \
            return;                            \
    } while (false)

// The same after a helper whose value is wanted:
//
//   const QString report = Paste(QStringLiteral("Yes"));
//   RETURN_IF_FAILED();
#define RETURN_IF_FAILED()                     \
    do {                                       \
        if (QTest::currentTestFailed())        \
            return;                            \
    } while (false)
