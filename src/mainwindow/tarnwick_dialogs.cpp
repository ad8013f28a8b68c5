// Message box, progress box and the blur behind modal work: forwards to the
// classes that hold each of them.

#include "tarnwick.h"

#include <QGraphicsBlurEffect>

MessageBoxAnswer Tarnwick::ShowMessageBox(const QString &text, int icon, int buttons)
{
    return messageBoxes.ShowMessageBox(text, icon, buttons);
}

int Tarnwick::ExecModalBlurred(QDialog *dialog)
{
    return modalBlur.ExecModalBlurred(dialog);
}

QGraphicsBlurEffect *Tarnwick::NewBlurEffect(QObject *parent)
{
    return ModalBlur::NewBlurEffect(parent);
}

void Tarnwick::BeginModalBlur(bool blur, bool disableMainControls)
{
    modalBlur.BeginModalBlur(blur, disableMainControls);
}

void Tarnwick::EndModalBlur(bool blur, bool enableMainControls)
{
    modalBlur.EndModalBlur(blur, enableMainControls);
}
