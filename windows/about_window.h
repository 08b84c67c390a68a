// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The About window: who made the program and on what terms; shown without
// being modal, hidden (never destroyed) by its Close button or close box.
class TForm2 final : public QWidget {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);

    // Shows the window centred on the main window, or brings it to the front.
    void showOver(const QWidget* mainWindow);

public slots:
    void Button1Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* Image1;
    QLabel* StaticText1;
    QLabel* StaticText2;
    QLabel* StaticText3;
    QLabel* StaticText4;
    QPushButton* Button1;
};

// The program's icon: a small spectrum band.
QPixmap spectrumPicture(int width, int height);
