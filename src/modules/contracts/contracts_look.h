#pragma once

#include <functional>
#include <optional>

#include "ui/parts/record_parts.h"

class CardListView;
class PagedListBase;
class QVBoxLayout;
class Screen;
class StateStack;

// The pieces the contracts lists share.
namespace ContractsLook {

// Shows `list` in `view` and follows it in `stack`: a loaded page goes to `taken`, a failed one to `failed`, a
// pull on the view to `pulled`.
void followPages(Screen* screen, PagedListBase* list, StateStack* stack, CardListView* view,
                 std::function<void()> taken, std::function<void()> failed, std::function<void()> pulled);
// Loads the first page again, once the signed-in user's number and login type are known; the loading state
// shows only before the first page has come. A pulled first page waits first.
void fetchFirstPage(const Screen* screen, PagedListBase* list, StateStack* stack, bool loaded, bool pulled);
// The footer under the list, added to `column`.
QVBoxLayout* addFooter(QVBoxLayout* column);
// Draws the footer anew: the totals and the cost to complete, between dividers.
void drawFooter(QVBoxLayout* footer, const RecordParts::Totals& totals, std::optional<double> costToComplete);

} // namespace ContractsLook
