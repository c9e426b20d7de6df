// SPDX-License-Identifier: MIT
#pragma once

#include "platform/colorref.h"
#include "platform/font.h"

#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

class QLineEdit;

// How the current screen's graph is framed: title and labels, colours, axis
// ranges and divisions, tick value formats, and, while the graph is laid out
// and painted, the plot rectangle, the fonts and the axis edit boxes.
//
// The record owns the axis edit boxes (child widgets of the graph view) while
// a scaling exercise is on screen; this is the one place where the exercise
// model knows about widgets, taken on knowingly so that the boxes live and die
// with the exercise that made them.
class CGraphAxes
{
public:
    CGraphAxes();
    ~CGraphAxes();
    CGraphAxes(const CGraphAxes &) = delete;
    CGraphAxes &operator=(const CGraphAxes &) = delete;

    // The defaults every screen starts from: blank labels, 10 divisions of 4
    // on both axes, formats "%2.0f"/"%3.0f", masks "EE"/"EEE", default colours,
    // no edit boxes. Title, ranges, tick lengths and print scale are kept.
    void ResetForScreen();
    // Turns edit mode off, deletes the edit font and empties both box lists.
    // Boxes on a view are hidden at once and deleted when control returns to
    // the event loop (a box may be handling the key that removes it); boxes
    // without a view are deleted at once. The box counts keep their values.
    void RemoveEditBoxes();

    void SetTitle(const QString &text) { m_title = text; }
    void SetXLabel(const QString &text) { m_xLabel = text; }
    void SetYLabel(const QString &text) { m_yLabel = text; }
    void SetXFormat(const QString &text) { m_xFormat = text; }
    void SetYFormat(const QString &text) { m_yFormat = text; }
    void SetXMask(const QString &text) { m_xMask = text; }
    void SetYMask(const QString &text) { m_yMask = text; }

    std::unique_ptr<platform::Font> m_pLabelFont;    // made and deleted by each graph paint
    std::unique_ptr<platform::Font> m_pVerticalFont; // the label font turned to read upwards
    std::unique_ptr<platform::Font> m_pEditFont;     // exists while the edit boxes exist
    QString m_title;
    QString m_xLabel;
    QString m_yLabel;
    COLORREF m_backColor = 0x000000;
    COLORREF m_frameColor = 0xFFFFFF;
    COLORREF m_titleColor = 0x00FF00;
    COLORREF m_labelColor = 0x00FF00;
    double m_xMin = 0.0;
    double m_yMin = 0.0;
    double m_xRange = 0.0;
    double m_yRange = 0.0;
    int m_plotLeft = 0;
    int m_plotTop = 0;
    int m_plotWidth = 0;
    int m_plotHeight = 0;
    int m_xDivisions = 4;
    int m_xSubdivisions = 4;
    int m_yDivisions = 4;
    int m_ySubdivisions = 4;
    double m_xMajorTick = 0.02; // tick lengths as fractions of m_plotHeight, on both axes
    double m_xMinorTick = 0.01;
    double m_yMajorTick = 0.02;
    double m_yMinorTick = 0.01;
    QString m_xFormat;
    QString m_yFormat;
    QString m_xMask;
    QString m_yMask;
    int m_bEditMode = 0;
    // The edit boxes: horizontal ones from the left, vertical ones from the
    // bottom. The pointers follow a box that its parent view destroyed first.
    std::vector<QPointer<QLineEdit>> m_xEdits;
    int m_nXEdits = 0;
    std::vector<QPointer<QLineEdit>> m_yEdits;
    int m_nYEdits = 0;
    int m_nEditCharWidth = 0;  // extent of "E" in the edit font, screen pixels
    int m_nEditCharHeight = 0;
    double m_printScale = 1.0; // view pixels to surface pixels; 1 on the screen
};
