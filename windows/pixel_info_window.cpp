// SPDX-License-Identifier: GPL-3.0-or-later
#include "pixel_info_window.h"

#include "widgets/forced_colours.h"

#include <QLabel>
#include <QLineEdit>

TPtInfo::TPtInfo(QWidget* parent)
    // A tool window of the main window: above it, never above the program's
    // other windows or anyone else's.
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      //: Letters over the pointer's x and y fields below: keep the spaces, each letter stands over its field
      Label1(new QLabel(tr("x                    y"), this)),
      //: Letters over the red, green and blue fields below: keep the spaces, each letter stands over its field
      Label2(new QLabel(tr("r                      g                     b"), this)),
      Edit1(new QLineEdit(QStringLiteral("0"), this)), Edit2(new QLineEdit(QStringLiteral("0"), this)),
      Edit3(new QLineEdit(QStringLiteral("0"), this)), Edit4(new QLineEdit(QStringLiteral("0"), this)),
      Edit5(new QLineEdit(QStringLiteral("0"), this))
{
    setObjectName(QStringLiteral("TPtInfo"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(220, 112);
    setAutoFillBackground(true);
    // Shown disabled, yet meant to be read: disabled text stays black.
    setPalette(forcedColours(palette(), QColor(255, 251, 240), Qt::black));
    QFont font(QStringLiteral("Segoe UI"));
    font.setPixelSize(12);
    setFont(font);
    setEnabled(false);


    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(64, 0, 71, 15);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(32, 58, 147, 15);
    // The blanks place the letters over their fields: keep the whole text.
    Label1->adjustSize();
    Label2->adjustSize();
    // The letters over the fields are one label each row; a screen reader
    // hears each field's own name.
    const struct {
        QLineEdit* edit;
        const char* name;
        QRect bounds;
        const char* spoken;
    } edits[] = {{Edit1, "Edit1", {40, 21, 57, 23}, QT_TR_NOOP("Pointer x (pixels)")},
                 {Edit2, "Edit2", {112, 21, 57, 23}, QT_TR_NOOP("Pointer y (pixels)")},
                 {Edit3, "Edit3", {8, 79, 57, 23}, QT_TR_NOOP("Red")},
                 {Edit4, "Edit4", {80, 79, 57, 23}, QT_TR_NOOP("Green")},
                 {Edit5, "Edit5", {152, 79, 57, 23}, QT_TR_NOOP("Blue")}};
    for (const auto& e : edits) {
        e.edit->setObjectName(QString::fromLatin1(e.name));
        e.edit->setGeometry(e.bounds);
        e.edit->setEnabled(false);
        e.edit->setAccessibleName(tr(e.spoken));
    }
}

void TPtInfo::showPixel(int x, int y, int red, int green, int blue)
{
    Edit1->setText(QString::number(x));
    Edit2->setText(QString::number(y));
    Edit3->setText(QString::number(red));
    Edit4->setText(QString::number(green));
    Edit5->setText(QString::number(blue));
}
