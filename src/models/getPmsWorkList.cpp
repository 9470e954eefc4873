/*
 * Turns the bytes of a reply into GetPmsWorkList through parseBody.
 */
#include "models/getPmsWorkList.h"

getPmsWorkList::GetPmsWorkList getPmsWorkListFromJson(const QByteArray& body) {
    return parseBody<getPmsWorkList::GetPmsWorkList>(body);
}
