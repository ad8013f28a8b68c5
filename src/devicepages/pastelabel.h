#pragma once

#include <QString>

// A clipboard paste names each value three ways: plainly in the question,
// and by the result of its write in the report. A value the target's
// firmware lacks is named with a note instead, in both, and not written.
struct PasteLabel
{
    QString plain;
    QString success;
    QString failure;

    // "Name: ", "success: Name set to: ", "FAILURE: could NOT set Name to: ".
    static PasteLabel Of(const QString &name)
    {
        return {name + QStringLiteral(": "), QStringLiteral("success: ") + name + QStringLiteral(" set to: "),
                QStringLiteral("FAILURE: could NOT set ") + name + QStringLiteral(" to: ")};
    }

    QString For(bool write, bool ok) const { return !write ? plain : ok ? success : failure; }
    QString Unsupported() const { return plain + QStringLiteral("not supported by this device's firmware\n"); }
};
