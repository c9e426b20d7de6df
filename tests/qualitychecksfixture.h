// SPDX-License-Identifier: MIT
#pragma once

// What tst_qualitychecks.cpp and tst_qualitypatterns.cpp share.
//
// The checks of the last lesson's exercises, answer by answer: numbers as
// typed, the slope with its uncertainty (each fault, the rounding rule, an
// unparsable box, negative slopes), the residual pattern with the reason its
// message gives, and the straightened curve with its constant and unit.
#include "exercise/dataset.h"
#include "exercise/qualitydata.h"
#include "grading/qualitychecks.h"
#include "lesson/student.h"
#include "recordingstudent.h"

#include <QTest>
#include <cmath>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(SlopeFault)
Q_DECLARE_METATYPE(StraighteningFault)
