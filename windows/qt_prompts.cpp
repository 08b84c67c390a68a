// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_prompts.h"

#include "core/identity.h"

#include "widgets/busy_cursor.h"
#include "windows/point_meaning_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QRegularExpression>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <vector>


// Puts modal questions to the user through Qt dialogs and hands back plain values, a cancel
// becoming nullopt, an empty list, false or -1. Most methods build a dialog for one call;
// pointMeaning and exec run one handed in from outside. Both picture methods share choosePictures,
// which passes its selection string through dialogFilter, while the other file dialogs use their
// filter as given. The save and append dialogs share chooseFileToWrite and differ in one flag.
// choose relies on placeBeside to keep its box off the area it asks about.
QString dialogFilter(const QString& selection)
{
    // The selection string alternates descriptions and patterns at "|" and
    // joins pieces with ";"; the dialog wants "Name (patterns)", and offers
    // nothing beyond the selection.
    QStringList patterns;
    // "Pictures|*.png;*.jpg|More|*.png" gives "Pictures (*.png *.jpg)": pieces not starting with a
    // star are dropped as descriptions, and a repeated pattern is kept once.
    for (const QString& part : selection.split(QRegularExpression(QStringLiteral("[|;]")), Qt::SkipEmptyParts)) {
        const QString piece = part.trimmed();
        if (piece.startsWith(QLatin1Char('*')) && !piece.contains(QLatin1Char(' ')) && !patterns.contains(piece))
            patterns << piece;
    }
    // No bare pattern found, as in a string already in Qt's "Name (*.ext)" form: it goes through
    // unchanged.
    if (patterns.isEmpty())
        return selection;
    return QCoreApplication::translate("QtPrompts", "Pictures (%1)").arg(patterns.join(QLatin1Char(' ')));
}

void QtPrompts::message(const QString& text)
{
    detailedMessage(text, QString());
}

void QtPrompts::detailedMessage(const QString& text, const QString& detail)
{
    const OrdinaryCursor waiting;  // the user, not the program, is awaited
    // Some texts join their lines with a lone carriage return.
    QString shown = text;
    // The pair is replaced first; otherwise its carriage return would become a second line break.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kApplicationTitle), shown, QMessageBox::Ok);
    if (!detail.isEmpty())
        box.setDetailedText(detail);
    // Gives the box its real size before it is shown, which the centring below needs.
    box.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        box.move(screen->availableGeometry().center() - box.rect().center());
    box.exec();
}

TSpecButVal QtPrompts::pointMeaning()
{
    const OrdinaryCursor waiting;
    // Without a dialog to ask with, the click counts as neither end.
    if (!pointDialog_)
        return TSpecButVal::neither;
    int result = 0;
    // Only the three codes of TForm3 end the loop. A plain accept() would give 1 and bring the
    // dialog up again, since whichbut would then hold an older answer.
    do {
        if (const QWidget* owner = QApplication::activeWindow())
            pointDialog_->move(owner->frameGeometry().center() - pointDialog_->rect().center());
        result = pointDialog_->exec();
    } while (result != TForm3::kBlueResult && result != TForm3::kRedResult && result != TForm3::kCancelResult);
    return pointDialog_->whichbut();
}

namespace {

// The open-picture dialog with its preview; the files chosen, none when cancelled.
QStringList choosePictures(const QString& filter, QFileDialog::FileMode mode)
{
    const OrdinaryCursor waiting;
    QFileDialog dialog(QApplication::activeWindow(), QCoreApplication::translate("QtPrompts", "Open Picture"), QDir::currentPath(),
                       dialogFilter(filter));
    dialog.setFileMode(mode);
    dialog.setOption(QFileDialog::DontUseNativeDialog);  // the preview needs Qt's own dialog

    // A preview of the picture under the cursor beside the list.
    auto* preview = new QLabel(&dialog);
    preview->setFixedSize(220, 160);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFrameShape(QFrame::StyledPanel);
    // The preview takes a new column after the last, from the second row to the bottom: in a grid
    // of 4 rows it spans rows 1 to 3.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(preview, 1, grid->columnCount(), grid->rowCount() - 1, 1);
    // Having the label as context ties the connection to its lifetime, so the captured pointer is
    // not used after it is gone.
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview, [preview](const QString& path) {
        QImageReader reader(path);
        const QSize size = reader.size();
        // A folder, or a file whose size the reader cannot tell, empties the preview, so the
        // previous picture does not linger.
        if (!size.isValid()) {
            preview->clear();
            return;
        }
        // Set before read so that the image comes out already scaled: 4000 x 3000 becomes 213 x
        // 160 in the 220 x 160 label. Smaller pictures are enlarged.
        reader.setScaledSize(size.scaled(preview->size(), Qt::KeepAspectRatio));
        preview->setPixmap(QPixmap::fromImage(reader.read()));
    });

    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

}  // namespace

std::optional<QString> QtPrompts::openPicture(const QString& filter)
{
    const QStringList chosen = choosePictures(filter, QFileDialog::ExistingFile);
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen.front();
}

QStringList QtPrompts::openPictures(const QString& filter)
{
    return choosePictures(filter, QFileDialog::ExistingFiles);
}

bool QtPrompts::ask(const QString& question)
{
    const OrdinaryCursor waiting;
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(kApplicationTitle), question,
                    QMessageBox::Yes | QMessageBox::No);
    // Enter means Yes, while Escape or closing the box means No.
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

// A 200 x 100 box beside a 300 x 200 area at (100, 100) on a 1000 x 800 screen goes to (412, 149),
// 12 pixels right of it. On a screen 600 wide the right and left sides both fail, and it goes
// below, to (149, 312).
std::optional<QPoint> placeBeside(QSize box, const QRect& shown, const QRect& screen)
{
    if (shown.isEmpty())
        return std::nullopt;
    constexpr int kGap = 12;
    const auto within = [](int at, int size, int low, int high) {
        // QRect's right and bottom are inclusive, hence the + 1. The max keeps clamp's bounds in
        // order when the box is larger than the screen; contains then rejects that place.
        return std::clamp(at, low, std::max(low, high + 1 - size));
    };
    // Level with the shown area's middle, or centred over or under it, as
    // far as the screen lets.
    const int level = within(shown.center().y() - box.height() / 2, box.height(), screen.top(), screen.bottom());
    const int centred = within(shown.center().x() - box.width() / 2, box.width(), screen.left(), screen.right());
    const QPoint candidates[] = {{shown.right() + 1 + kGap, level},
                                 {shown.left() - kGap - box.width(), level},
                                 {centred, shown.bottom() + 1 + kGap},
                                 {centred, shown.top() - kGap - box.height()}};
    for (const QPoint& at : candidates) {
        const QRect placed(at, box);
        if (screen.contains(placed) && !placed.intersects(shown))
            return at;
    }
    return std::nullopt;
}

int QtPrompts::choose(const QString& question, const QStringList& answers, const QRect& beside)
{
    const OrdinaryCursor waiting;
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(kApplicationTitle), question, QMessageBox::NoButton,
                    QApplication::activeWindow());
    std::vector<QAbstractButton*> buttons;
    for (const QString& answer : answers)
        buttons.push_back(box.addButton(answer, QMessageBox::AcceptRole));
    box.addButton(QMessageBox::Cancel);
    if (!buttons.empty())
        box.setDefaultButton(static_cast<QPushButton*>(buttons.front()));
    // Off every screen there is no room to measure, and the box stays where Qt puts it. So it does
    // for an empty area, for which placeBeside returns nothing.
    if (const QScreen* screen = QGuiApplication::screenAt(beside.center())) {
        // The box knows its size, and the window manager its frame, only
        // once it is shown: placed then.
        const QRect room = screen->availableGeometry();
        // The timer fires inside exec's event loop, while box still lives; the box as context
        // cancels it otherwise. The two rectangles are copied.
        QTimer::singleShot(0, &box, [&box, beside, room] {
            if (const std::optional<QPoint> at = placeBeside(box.frameGeometry().size(), beside, room))
                box.move(*at);
        });
    }
    box.exec();
    const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    // Cancel is not in buttons, so it ends as -1, as does a box closed without an answer. The
    // index follows the order of answers.
    return chosen == buttons.end() ? -1 : static_cast<int>(chosen - buttons.begin());
}

std::optional<QString> QtPrompts::openFile(const QString& filter)
{
    const OrdinaryCursor waiting;
    QFileDialog dialog(QApplication::activeWindow(), QString(), QDir::currentPath(), filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

namespace {

std::optional<QString> chooseFileToWrite(const QString& fileName, const QString& defaultSuffix, const QString& filter,
                                         bool appends)
{
    const OrdinaryCursor waiting;
    QFileDialog dialog(QApplication::activeWindow(), QString(), QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    // When appending, picking an existing file raises no overwrite question; when saving, Qt asks
    // first.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, appends);
    // The cached name may be a bare name or a whole path.
    dialog.selectFile(fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

}  // namespace

std::optional<QString> QtPrompts::saveFile(const QString& fileName, const QString& defaultSuffix,
                                           const QString& filter)
{
    return chooseFileToWrite(fileName, defaultSuffix, filter, false);
}

std::optional<QString> QtPrompts::appendFile(const QString& fileName, const QString& defaultSuffix,
                                             const QString& filter)
{
    return chooseFileToWrite(fileName, defaultSuffix, filter, true);
}

bool QtPrompts::print(QPrinter& printer)
{
    const OrdinaryCursor waiting;
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    // The dialog works on the caller's printer, so accepted settings are already in it when this
    // returns true.
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrompts::printSetup(QPrinter& printer)
{
    const OrdinaryCursor waiting;
    // The print dialog without a page range: the printer, its properties and
    // the paper, chosen for every later print; nothing changes on cancel.
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(QCoreApplication::translate("QtPrompts", "Print Setup"));
    // Replaces the whole option set, which turns off whatever is not named here, the page range
    // included.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // Choosing prints nothing yet: the button says so.
    for (QDialogButtonBox* buttons : dialog.findChildren<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QCoreApplication::translate("QtPrompts", "OK"));
    return dialog.exec() == QDialog::Accepted;
}

int QtPrompts::exec(QDialog& dialog)
{
    const OrdinaryCursor waiting;
    // The code is the dialog's own and is not limited to Accepted and Rejected.
    return dialog.exec();
}
