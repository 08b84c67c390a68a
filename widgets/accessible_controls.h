// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QComboBox;

// What assistive technology (a screen reader, through AT-SPI) is told about
// the program's own controls, where Qt's defaults say too little or the
// wrong thing:
// - an EntryField takes text set through its accessible interface as typed
//   text (EntryField::enterText), so its exit check runs;
// - a PictureView is an image, named by its accessible name and described by
//   its accessible description;
// - a combo box marked with speakNameFirst (every DriveComboBox is) is named
//   by its accessible name, its choice being its value;
// - a ControlPanel leaves out of its children the decorations marked with
//   hideFromScreenReaders.
// Installed once, by the first of these controls made; nothing changes on
// screen.
void installControlAccessibility();

// The combo box is heard by its accessible name, as every other control is,
// and its choice by the item's Qt::AccessibleTextRole where one is set (its
// shown text otherwise).  Qt on Linux names a combo box by its shown choice.
void speakNameFirst(QComboBox* box);

// The widget only decorates: a screen reader never meets it.  It takes
// effect on the children of a ControlPanel.
void hideFromScreenReaders(QWidget* decoration);

// A plain panel that holds controls and their decorations.
class ControlPanel final : public QWidget {
    Q_OBJECT

public:
    explicit ControlPanel(QWidget* parent = nullptr);
};
