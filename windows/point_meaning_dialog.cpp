// SPDX-License-Identifier: GPL-3.0-or-later
#include "point_meaning_dialog.h"

#include "widgets/controls.h"
#include "widgets/forced_colours.h"

#include <QLabel>

// Asks which end of the spectrum a clicked point marks. Each button handler gives press its answer
// and result code; press stores the answer, sets the flags and ends the dialog through done, while
// reject covers Escape and the window's close button. The answer stays after the dialog has
// closed, so it is read with whichbut once exec returns; clearbut resets the flags but not that
// answer.
TForm3::TForm3(QWidget* parent)
    : QDialog(parent), Label1(new QLabel(tr("Clicked Point Is"), this)),
      //: Buttons of fixed size (about 90 px wide), the text wrapped over two lines
      BitBtn1(new WrapButton(tr("&Blue End of Spectrum"), this)),
      BitBtn2(new WrapButton(tr("&Red End of Spectrum"), this)),
      //: Button: the click meant neither end; wrapped over two lines as "Neither / Cancel"
      BitBtn3(new WrapButton(tr("Neither Cancel"), this))
{
    setObjectName(QStringLiteral("TForm3"));
    setWindowTitle(tr("Point Click Meaning"));
    setFixedSize(334, 82);
    setAutoFillBackground(true);
    setPalette(forcedColours(palette(), Qt::white, Qt::black));
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);

    Label1->setObjectName(QStringLiteral("Label1"));
    QFont big = font;
    big.setPixelSize(16);
    Label1->setFont(big);
    Label1->setGeometry(104, 8, 109, 19);
    Label1->adjustSize();  // room for the text in the fonts this machine has

    QFont buttons = font;
    buttons.setPixelSize(12);
    const struct {
        QPushButton* button;
        const char* name;
        int left;
    } rows[] = {{BitBtn1, "BitBtn1", 32}, {BitBtn2, "BitBtn2", 132}, {BitBtn3, "BitBtn3", 232}};
    for (const auto& r : rows) {
        r.button->setObjectName(QString::fromLatin1(r.name));
        r.button->setGeometry(r.left, 33, 75, 41);
        r.button->setFont(buttons);
        // With auto-default off, focus does not move the default, so Enter in the dialog goes to
        // BitBtn3 and names neither end.
        r.button->setAutoDefault(false);
    }
    BitBtn3->setDefault(true);
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, BitBtn3);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm3::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm3::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm3::BitBtn3Click);
}

void TForm3::clearbut()
{
    clicked = false;
    clickable = true;
}

void TForm3::press(TSpecButVal value, int result)
{
    ButVal = value;
    clickable = false;
    clicked = true;
    // Last, because done emits finished, and a slot on it may read the answer.
    done(result);
}

void TForm3::BitBtn1Click()
{
    press(TSpecButVal::blue, kBlueResult);
}

void TForm3::BitBtn2Click()
{
    press(TSpecButVal::red, kRedResult);
}

void TForm3::BitBtn3Click()
{
    press(TSpecButVal::neither, kCancelResult);
}

// Leaves clicked alone, unlike press: after clearbut, a dialog closed this way still has
// outputready false.
void TForm3::reject()
{
    ButVal = TSpecButVal::neither;
    done(kCancelResult);
}
