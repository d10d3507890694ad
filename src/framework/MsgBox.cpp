#include "framework/MsgBox.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

#include "framework/ActionGate.h"

namespace {
std::function<void(const std::string&)>& installedRecorder()
{
    static std::function<void(const std::string&)> instance;
    return instance;
}
}

void MsgBox(const std::string& text)
{
    if (installedRecorder()) {
        installedRecorder()(text);
        return;
    }
    QMessageBox box(QMessageBox::Information, QStringLiteral("Horavel"), QString::fromStdString(text),
                    QMessageBox::Ok, QApplication::activeWindow());
    // The box's own loop runs the repeating timers only; one-shots and a signal's close request wait.
    ModalScope modal;
    box.exec();
}

void SetMsgBoxRecorder(std::function<void(const std::string&)> recorder)
{
    installedRecorder() = std::move(recorder);
}
