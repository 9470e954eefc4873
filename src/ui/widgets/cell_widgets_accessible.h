#pragma once

class QAbstractItemView;

// A view whose cells hold controls (index widgets, persistent editors). Qt describes such a view by its cells'
// data only, so assistive tools never reach the controls. Called right after the view is made (before anything
// asks for its accessible object): the view then lists its header and cells in reading order, and a cell that
// holds a widget is that widget, found by its own name and used through its own actions.
void exposeCellWidgets(QAbstractItemView* view);
