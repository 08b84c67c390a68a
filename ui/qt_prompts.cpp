/*
 * Shows the real modal dialogs behind Prompts and turns their outcomes into plain values: an empty
 * optional or false stands for a cancelled dialog. The dialogs take the active window as parent,
 * or are centred by hand. guarded uses the same interface to report exceptions, so it works with
 * whatever Prompts it is given.
 */
#include "qt_prompts.h"

#include "point_meaning_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QScreen>

#include <exception>

void QtPrompts::message(const QString& text)
{
    // Some texts join their lines with a lone carriage return.
    QString shown = text;
    // The pair goes first: replacing lone returns first would turn "a\r\nb" into two line breaks
    // instead of one.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(QMessageBox::NoIcon, kApplicationTitle, shown, QMessageBox::Ok);
    // Sized before the move, because the centring below uses the box's own rectangle.
    box.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        box.move(screen->availableGeometry().center() - box.rect().center());
    box.exec();
}

TSpecButVal QtPrompts::pointMeaning()
{
    if (!pointDialog_)
        return TSpecButVal::neither;
    int result = 0;
    // Only the three known results end the loop; a dialog closed with another code is shown again.
    do {
        if (const QWidget* owner = QApplication::activeWindow())
            pointDialog_->move(owner->frameGeometry().center() - pointDialog_->rect().center());
        result = pointDialog_->exec();
    } while (result != TForm3::kBlueResult && result != TForm3::kRedResult && result != TForm3::kCancelResult);
    return pointDialog_->whichbut();
}

std::optional<QString> QtPrompts::openPicture(const QString& filter)
{
    const QString path = QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), QString(), filter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtPrompts::saveFile(const QString& fileName, const QString& defaultSuffix,
                                           const QString& filter)
{
    QFileDialog dialog(QApplication::activeWindow(), QString(), QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    // The cached name may be a bare name or a whole path.
    dialog.selectFile(fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

bool QtPrompts::print(QPrinter& printer)
{
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrompts::printSetup(QPrinter& printer)
{
    QPageSetupDialog dialog(&printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

int QtPrompts::exec(QDialog& dialog)
{
    return dialog.exec();
}

// Exceptions from the body stop here and become a message. Nothing is rolled back: what the body
// changed before throwing stays changed.
void guarded(Prompts& prompts, const std::function<void()>& body)
{
    try {
        body();
    } catch (const std::exception& error) {
        prompts.message(QString::fromUtf8(error.what()));
    } catch (...) {
        prompts.message(QStringLiteral("An unknown error ended the operation."));
    }
}
