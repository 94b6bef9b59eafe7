/*
 * MsgBox builds a request titled with the application's title and gives it to the installed
 * handler, or, when none is installed, to showRealBox. showRealBox maps the request onto a
 * QMessageBox and maps its answer back onto MsgBoxResult. The handler lives in one function-local
 * static shared by MsgBox and setMessageBoxHandler, and an empty function sends later calls to the
 * real box again.
 */
#include "MessageBox.h"

#include "OpenWindows.h"
#include "VersionInfo.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

MessageBoxHandler &installedHandler()
{
    // Made on first use, and empty until a handler is set.
    static MessageBoxHandler handler;
    return handler;
}

QMessageBox::Icon qtIcon(MsgBoxIcon icon)
{
    // Information, and any value not listed, falls through to QMessageBox::Information.
    switch (icon) {
    case MsgBoxIcon::Critical:
        return QMessageBox::Critical;
    case MsgBoxIcon::Question:
        return QMessageBox::Question;
    case MsgBoxIcon::Information:
        break;
    }
    return QMessageBox::Information;
}

MsgBoxResult offerBack(QMessageBox &box)
{
    // Restore, Later and Discard have no standard buttons, so custom buttons with roles are added.
    // Escape clicks Later, and any answer that is neither Restore nor Discard counts as Later.
    QPushButton *restore = box.addButton(
        QCoreApplication::translate("MessageBox", "&Restore"), QMessageBox::AcceptRole);
    QPushButton *later = box.addButton(
        QCoreApplication::translate("MessageBox", "&Later"), QMessageBox::RejectRole);
    QPushButton *discard = box.addButton(
        QCoreApplication::translate("MessageBox", "&Discard"), QMessageBox::DestructiveRole);
    box.setDefaultButton(restore);
    box.setEscapeButton(later);
    box.exec();
    if (box.clickedButton() == restore)
        return MsgBoxResult::Restore;
    if (box.clickedButton() == discard)
        return MsgBoxResult::Discard;
    return MsgBoxResult::Later;
}

MsgBoxResult showRealBox(const MessageBoxRequest &request)
{
    // Over the main window once it shows; before that (a failure at start-up)
    // in the middle of the screen.
    QWidget *mainWindow = OpenWindows::first();
    // The box starts without buttons, and each case below adds its own.
    QMessageBox box(qtIcon(request.icon), request.title, request.text, QMessageBox::NoButton,
        mainWindow && mainWindow->isVisible() ? mainWindow : nullptr);
    // The text is shown as plain text, so a file name holding '<' or '&' is shown as given.
    box.setTextFormat(Qt::PlainText);
    switch (request.buttons) {
    case MsgBoxButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        // With a single button, every way of closing the box is Ok.
        return MsgBoxResult::Ok;
    case MsgBoxButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        break;
    case MsgBoxButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MsgBoxButtons::RestoreLaterDiscard:
        return offerBack(box);
    }
    box.exec();
    // standardButton maps the clicked button back to its code. Anything else, such as no clicked
    // button, is No for YesNo and Cancel for YesNoCancel.
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes:
        return MsgBoxResult::Yes;
    case QMessageBox::No:
        return MsgBoxResult::No;
    default:
        return request.buttons == MsgBoxButtons::YesNo ? MsgBoxResult::No : MsgBoxResult::Cancel;
    }
}

} // namespace

MsgBoxResult MsgBox(const QString &text, MsgBoxButtons buttons, MsgBoxIcon icon)
{
    const MessageBoxRequest request {QString::fromLatin1(App::Title), text, buttons, icon};
    // An empty std::function tests false, so the real box is shown.
    if (installedHandler())
        return installedHandler()(request);
    return showRealBox(request);
}

void setMessageBoxHandler(MessageBoxHandler handler)
{
    installedHandler() = std::move(handler);
}
