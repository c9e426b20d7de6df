// SPDX-License-Identifier: MIT
#pragma once

class GraphView;

// What the graph pane tells assistive technology (a screen reader, through
// Qt's accessibility bridge). The pane shows itself as a chart:
// - its name and description are graphAccessibleName and
//   graphAccessibleDescription (graphdescription.h, where every text the
//   pane speaks is made from the document);
// - one child, "Points", is a table of the points drawn on the graph: one row
//   a point, its horizontal and its vertical value, the columns headed by the
//   axis labels (pointstableaccessible.h). Points drawn black on black (the
//   graph hides them while the lesson text gives them as a table) are not in
//   it;
// - while the screen has a line to move, the three handles (start, middle,
//   end) follow the table, each named by handleAnnouncement; last comes the
//   notice of a new screen (a notification named by screenAnnouncement;
//   handleaccessible.h).
//
// The axis edit boxes are named by their axis and place (axisBoxName).
//
// Every drag step and every full paint tells the screen reader when the name
// or the description has changed (notifyGraphAccessibility), so that a moved
// line, a changed sum and a new screen are read out.

// Makes the graph pane's accessible interface known to Qt. Once is enough;
// more calls do nothing.
void installGraphAccessibility();

// The pane speaks: the chosen handle after a choice, a key move or a drag
// (the handle takes the focus inside the pane, or its name changes), a new
// screen through the pane's notice. Both wait until the keys have rested for
// a moment, so that a held key is spoken once, at its end, and nothing is
// spoken while no assistive technology listens or (for the handle) while the
// pane does not have the focus.
void announceChosenHandle(GraphView &view);
// The new screen's text is the control pane's, beside the view.
void announceScreen(GraphView &view);

// Tells assistive technology that the pane's name or description has changed
// since the last call for this view (a NameChanged or DescriptionChanged
// event). Does nothing while no assistive technology listens.
void notifyGraphAccessibility(GraphView &view);
