#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects every Qt warning and critical message while it lives; widget tests
// assert that nothing was collected (a style sheet that does not parse, a
// missing image). Messages still reach the previous handler.
class WarningGuard
{
public:
    WarningGuard();
    ~WarningGuard();
    QStringList Messages() const;

private:
    QtMessageHandler m_previous;
};
