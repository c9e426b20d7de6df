// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

// An axis edit box of the scaling exercises: a frameless, left-aligned,
// single-line box in which the student types one tick value.
class CGraphEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CGraphEdit(QWidget *parent = nullptr);
};
