// SPDX-License-Identifier: MIT
#pragma once

#include "exercise/axisentries.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <memory>

// How the current screen's graph is framed: title and labels, colours, axis
// ranges and divisions, tick value formats, and the axis edit boxes. Where a
// picture puts these is not kept here: each surface lays the graph out for
// itself (graph/graphlayout.h), and painting leaves the record as it is.
//
// The record owns the axis edit boxes while a scaling exercise is on screen,
// through CAxisEntries, so that the boxes live and die with the exercise that
// made them. The graph view installs the maker of boxes the student can type
// into; a record without one makes plain entries.
class CGraphAxes
{
public:
    CGraphAxes();
    ~CGraphAxes();
    CGraphAxes(const CGraphAxes &) = delete;
    CGraphAxes &operator=(const CGraphAxes &) = delete;

    // The defaults every screen starts from: blank labels, 10 divisions of 4
    // on both axes, formats "%2.0f"/"%3.0f", masks "EE"/"EEE", default colours,
    // no edit boxes. Title, ranges and tick lengths are kept.
    void ResetForScreen();
    // Makes the axis edit boxes of a scaling exercise: the edit font (the
    // graph font of the screen), m_xDivisions + 1 horizontal boxes and
    // m_yDivisions + 1 vertical ones, empty, each five letters "E" wide and
    // one high, by m_makeEntries (plain entries without one). Boxes made
    // before are removed first. The top vertical box gets the keyboard focus.
    void CreateEditBoxes();
    // Turns edit mode off, deletes the edit font and the boxes (how a box
    // goes is up to the entries: boxes on a view are hidden at once and
    // deleted when control returns to the event loop, since a box may be
    // handling the key that removes it). The box counts keep their values.
    void RemoveEditBoxes();

    // The text of a tick value of the axis: on an axis whose scale the
    // student typed, the value with the decimals it needs up to those typed
    // (7.5 stays 7.5); else in the axis's format.
    QString TickText(Axis axis, double value) const;
    // Counts the decimals of a value as typed into a box ("2.5" 1, "1.5e-2"
    // 3, "12" 0; at most 9).
    static int TypedDecimals(const QString &text);

    void SetTitle(const QString &text) { m_title = text; }
    void SetXLabel(const QString &text) { m_xLabel = text; }
    void SetYLabel(const QString &text) { m_yLabel = text; }
    void SetXFormat(const QString &text) { m_xFormat = text; }
    void SetYFormat(const QString &text) { m_yFormat = text; }
    void SetXMask(const QString &text) { m_xMask = text; }
    void SetYMask(const QString &text) { m_yMask = text; }

    std::unique_ptr<QFont> m_pEditFont; // exists while the edit boxes exist
    QString m_title;
    QString m_xLabel;
    QString m_yLabel;
    QColor m_backColor = QColor(0, 0, 0);
    QColor m_frameColor = QColor(255, 255, 255);
    QColor m_titleColor = QColor(0, 255, 0);
    QColor m_labelColor = QColor(0, 255, 0);
    double m_xMin = 0.0;
    double m_yMin = 0.0;
    double m_xRange = 0.0;
    double m_yRange = 0.0;
    int m_xDivisions = 4;
    int m_xSubdivisions = 4;
    int m_yDivisions = 4;
    int m_ySubdivisions = 4;
    double m_xMajorTick = 0.02; // tick lengths as fractions of the plot's height, on both axes
    double m_xMinorTick = 0.01;
    double m_yMajorTick = 0.02;
    double m_yMinorTick = 0.01;
    QString m_xFormat;
    QString m_yFormat;
    // The decimals of the scale the student typed and the scaling check
    // accepted, for the answer screen that shows it; -1 while the axis shows
    // its values in its format. A screen with its own ranges sets them back.
    int m_nXTypedDecimals = -1;
    int m_nYTypedDecimals = -1;
    QString m_xMask;
    QString m_yMask;
    int m_bEditMode = 0;
    // The edit boxes while they exist: horizontal ones from the left,
    // vertical ones from the bottom.
    std::unique_ptr<CAxisEntries> m_pEntries;
    // Makes the boxes; installed by the graph view, empty for plain entries.
    AxisEntriesMaker m_makeEntries;
    int m_nXEdits = 0;
    int m_nYEdits = 0;
    int m_nEditCharWidth = 0; // extent of "E" in the edit font, screen pixels
    int m_nEditCharHeight = 0;
};
