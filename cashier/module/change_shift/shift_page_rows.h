#pragma once

#include "pub/widget/refresher/j_refresher_control_help.h"
#include "pub/widget/refresher/page_total.h"

#include <QList>

#include <optional>

// Takes a page reply of the shift lists into `rows` and ends the paging helper's load. A reply of
// a request older than the last first page (`stale`) changes nothing; a first page replaces the
// rows, also when it failed; a failed next page keeps them and steps the helper back. False when
// nothing changed.
template <class Row, class Page>
bool takeShiftPage(QList<Row> &rows, const std::optional<Page> &page, bool isRefresh, bool stale,
                   JRefresherControlHelp &help)
{
    if (stale) {
        help.abandonLoad();
        return false;
    }
    if (isRefresh)
        rows.clear();
    if (page && page->rows)
        rows.append(*page->rows);
    if (page)
        help.requestDataSuccess(isRefresh, PageTotal::of(page->total));
    else
        help.requestDataFail();
    return true;
}
