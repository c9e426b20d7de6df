// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

enum class Axis {
    Horizontal, // boxes from the left
    Vertical, // boxes from the bottom
};

// How the current screen's graph is framed: title and labels, colours, axis
// ranges and divisions, tick value formats, and the axis edit boxes. Where a
// picture puts these is not kept here: each surface lays the graph out for
// itself (graph/graphlayout.h), and painting leaves the record as it is.
//
// Of the axis edit boxes of a scaling exercise the record keeps what the
// check needs: how many boxes each axis has and the text typed into each.
// The widgets are the graph view's own: it makes them for each new set of
// boxes (m_editBoxSet) and writes what the student types back here.
class GraphAxes
{
public:
    GraphAxes();
    ~GraphAxes();
    GraphAxes(const GraphAxes &) = delete;

    // Takes every setting of another record, its boxes' texts included: for
    // a surface that draws the graph otherwise than its view (a page). The
    // record is never copied by accident.
    void copyFrom(const GraphAxes &other) { *this = other; }

    // The defaults every screen starts from: blank labels, 10 divisions of 4
    // on both axes, formats "%2.0f"/"%3.0f", masks "EE"/"EEE", default colours,
    // no edit boxes. Title, ranges and tick lengths are kept.
    void resetForScreen();
    // Starts a new set of axis edit boxes for a scaling exercise:
    // m_xDivisions + 1 horizontal boxes and m_yDivisions + 1 vertical ones,
    // all empty, in place of any set before (m_editBoxSet counts on).
    void createEditBoxes();
    // Turns edit mode off and forgets the boxes and their texts. The box
    // counts keep their values.
    void removeEditBoxes();
    // Whether the record has a set of axis edit boxes.
    bool hasEditBoxes() const { return !m_xTexts.isEmpty() || !m_yTexts.isEmpty(); }
    // The text typed into box i of the axis; empty for a box that does not
    // exist.
    QString axisText(Axis axis, int i) const;
    // Keeps the text typed into box i of the axis; nothing for a box that
    // does not exist.
    void setAxisText(Axis axis, int i, const QString &text);

    // The text of a tick value of the axis: on an axis whose scale the
    // student typed, the value with the decimals it needs up to those typed
    // (7.5 stays 7.5); else in the axis's format.
    QString tickText(Axis axis, double value) const;
    // Counts the decimals of a value as typed into a box ("2.5" 1, "1.5e-2"
    // 3, "12" 0; at most 9).
    static int typedDecimals(const QString &text);

    void setTitle(const QString &text) { m_title = text; }
    void setXLabel(const QString &text) { m_xLabel = text; }
    void setYLabel(const QString &text) { m_yLabel = text; }
    void setXFormat(const QString &text) { m_xFormat = text; }
    void setYFormat(const QString &text) { m_yFormat = text; }
    void setXMask(const QString &text) { m_xMask = text; }
    void setYMask(const QString &text) { m_yMask = text; }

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
    int m_xTypedDecimals = -1;
    int m_yTypedDecimals = -1;
    QString m_xMask;
    QString m_yMask;
    bool m_editMode = false;
    int m_xEdits = 0;
    int m_yEdits = 0;
    // The texts typed into the edit boxes while they exist: horizontal ones
    // from the left, vertical ones from the bottom.
    QStringList m_xTexts;
    QStringList m_yTexts;
    // Counts the sets of boxes made, so that a view tells a new set from the
    // one it shows.
    int m_editBoxSet = 0;

private:
    GraphAxes &operator=(const GraphAxes &) = default;
};
