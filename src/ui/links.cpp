#include "ui/links.h"

namespace duskhold::UiLinks {

ItemLinks& Items() {
    static ItemLinks links;
    return links;
}

CardLinks& Cards() {
    static CardLinks links;
    return links;
}

CampaignLinks& Campaign() {
    static CampaignLinks links;
    return links;
}

TutorialLinks& Tutorial() {
    static TutorialLinks links;
    return links;
}

} // namespace duskhold::UiLinks
