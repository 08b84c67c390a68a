// SPDX-License-Identifier: GPL-3.0-or-later
#include "about_window.h"

#include "widgets/forced_colours.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

// Builds the fixed-size About window and the rainbow picture it shows, drawn in code at two sizes
// for the window icon and the image label. The constructor places all the children by fixed
// coordinates; showOver then centres the window over another one and brings it to the front. The
// button, Return or Enter and the close box all end in hide(), so the same object can be shown
// again.
QPixmap spectrumPicture(int width, int height)
{
    QPixmap picture(width, height);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    QLinearGradient rainbow(0, 0, width, 0);
    const QColor stops[] = {QColor(110, 0, 160), QColor(0, 40, 255), QColor(0, 200, 255), QColor(0, 220, 60),
                            QColor(255, 240, 0), QColor(255, 130, 0), QColor(220, 0, 0)};
    // Seven colours spread evenly from 0 to 1; the divisor is a double because i / 6 in integers
    // would put the first six at 0.
    for (int i = 0; i < 7; ++i)
        rainbow.setColorAt(i / 6.0, stops[i]);
    painter.fillRect(QRect(0, height / 3, width, height / 3), rainbow);
    // Two dark absorption lines, as in a sample's spectrum.
    painter.fillRect(QRect(width * 3 / 10, height / 3, std::max(1, width / 30), height / 3), QColor(20, 20, 20));
    // The minimum of 1 keeps the line visible in pictures narrower than 30 pixels; at width 60 it
    // starts at 42 and is 2 wide.
    painter.fillRect(QRect(width * 7 / 10, height / 3, std::max(1, width / 30), height / 3), QColor(20, 20, 20));
    return picture;
}

TForm2::TForm2(QWidget* parent)
    : QWidget(parent, Qt::Window), Image1(new QLabel(this)), StaticText1(new QLabel(this)),
      StaticText2(new QLabel(this)), StaticText3(new QLabel(this)), StaticText4(new QLabel(this)),
      Button1(new QPushButton(tr("Close"), this))
{
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(tr("About This Program"));
    setFixedSize(385, 256);
    setAutoFillBackground(true);
    setPalette(forcedColours(palette(), Qt::white, Qt::black));
    // Set before the labels are sized below, since they inherit this font and adjustSize measures
    // with it.
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setWindowIcon(spectrumPicture(32, 32));

    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(24, 157, 65, 68);
    Image1->setPixmap(spectrumPicture(60, 63));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const struct {
        QLabel* label;
        const char* name;
        QRect bounds;
        QString text;
    } texts[] = {
        {StaticText1, "StaticText1", {72, 48, 255, 17},
         //: A line of the About window, in a place about 255 px wide
         tr("Written by the Vantrel Spectrometer team")},
        {StaticText2, "StaticText2", {72, 64, 237, 17}, tr("Vantrel Teaching Lab, Physics Department")},
        {StaticText3, "StaticText3", {88, 87, 217, 17}, tr("Copyright (c) 2026 the Vantrel authors")},
        {StaticText4, "StaticText4", {104, 110, 182, 17}, tr("Distributed for educational purposes.")},
    };
    // The text must be set before adjustSize, which changes only the size and leaves the top left
    // corner where setGeometry put it.
    for (const auto& t : texts) {
        t.label->setObjectName(QString::fromLatin1(t.name));
        t.label->setGeometry(t.bounds);
        t.label->setText(t.text);
        // The designed widths fit the designed font; wider fonts get room.
        t.label->adjustSize();
    }

    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(152, 176, 75, 25);
    // Qt acts on a default button only inside a QDialog; in this plain QWidget, keyPressEvent does
    // that work.
    Button1->setDefault(true);
    Button1->setAutoDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
}

void TForm2::showOver(const QWidget* mainWindow)
{
    if (mainWindow) {
        const QRect frame = mainWindow->frameGeometry();
        // A frame of 800 x 600 at (100, 100) has its centre at (499, 399), so this window moves to
        // (307, 271). Without a main window the position is left alone.
        move(frame.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    // show() alone does nothing for a window that is already visible but covered by another.
    raise();
    activateWindow();
}

void TForm2::Button1Click()
{
    hide();
}

void TForm2::closeEvent(QCloseEvent* event)
{
    // The close box hides the window; it lives until the program ends.
    event->ignore();
    // Ignoring the event cancels Qt's own closing, so without this call the close box would have
    // no effect.
    hide();
}

void TForm2::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the default button, as in a dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Goes through the button, so the keys and the mouse reach the same slot.
        Button1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
