// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

// The floating read-out of the pixel under the pointer: its picture
// coordinates and its red, green and blue values.
class TPtInfo final : public QWidget {
    Q_OBJECT

public:
    explicit TPtInfo(QWidget* parent = nullptr);

    // Writes a pixel's position and colour.
    void showPixel(int x, int y, int red, int green, int blue);

private:
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
};
