// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "windows/prompts.h"

#include <QDialog>

class QLabel;
class QPushButton;

// The click-meaning dialog: is the clicked point the blue end, the red end,
// or neither?
class TForm3 final : public QDialog {
    Q_OBJECT

public:
    // The dialog results of the three buttons.
    static constexpr int kBlueResult = 6;
    static constexpr int kRedResult = 7;
    static constexpr int kCancelResult = 2;

    explicit TForm3(QWidget* parent = nullptr);

    TSpecButVal whichbut() const { return ButVal; }
    void clearbut();
    bool outputready() const { return clicked; }

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    // Closing the window without a button counts as "Neither Cancel".
    void reject() override;

private:
    void press(TSpecButVal value, int result);

    TSpecButVal ButVal = TSpecButVal::blue;
    bool clickable = false;
    bool clicked = false;
    QLabel* Label1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
};
