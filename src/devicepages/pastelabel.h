#pragma once

#include <QString>

// A clipboard paste names each value three ways: plainly in the question,
// and by the result of its write in the report.
struct PasteLabel
{
    QString plain;
    QString success;
    QString failure;

    QString For(bool write, bool ok) const { return !write ? plain : ok ? success : failure; }
};
