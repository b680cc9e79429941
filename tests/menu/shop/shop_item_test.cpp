/*
 * Checks which texts a shop cell shows for an offer. One cell is loaded per test and filled again
 * and again through Show, so a text left over from an earlier offer would turn up in the next
 * list.
 */
#include "menu/shop/shop_item.h"

#include <gmock/gmock.h>

#include "core/resources/resource_manager.h"
#include "support/screens_test.h"

namespace mivo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ShopCell : public ScreensTest {
protected:
    /// Every text that the one cell shows once it holds that offer.
    std::vector<std::string> Show(int offer) {
        _cell->GetComponent<UI_MainPopup_ShopItem>()->SetData(offer);
        std::vector<std::string> texts;
        // Blank texts would be listed as empty strings, so IsEmpty below means that no text is
        // found at all.
        for (const Text* text : _cell->GetComponentsInChildren<Text>()) texts.push_back(text->GetText());
        return texts;
    }

private:
    Ref<SceneObject> _cell = ResourceManager::Instance().LoadPrefabWithInstantiate("UI_MainPopup_ShopItem");
};

TEST_F(ShopCell, ShowsNothingOfTheOfferBefore) {
    EXPECT_THAT(Show(2002), ElementsAre("HINTS", "x3", "150"));
    EXPECT_THAT(Show(2001), ElementsAre("3", "3", "3", "TOOLBOX", "600"));
    EXPECT_THAT(Show(2005), ElementsAre("ENDLESS HEARTS", "x" + GlobalObject::GetConvertTime(3600), "400"));
    EXPECT_THAT(Show(5012), ElementsAre("HINTS", "x1")) << "an ad has no button here";
    EXPECT_THAT(Show(-1), IsEmpty());
}

TEST_F(ShopCell, OffersNothingThatTheStoreHasNoProductFor) {
    const_cast<msDataInfoShopInfo*>(DataManager::Instance().GetDataInfo<msDataInfoShopInfo>(1011))->PurchaseId = 77;
    // A valid offer fills the cell first. The empty list for 1011, whose product key was just
    // changed to 77, then shows that the cell was cleared and not merely never filled.
    Show(2002);
    EXPECT_THAT(Show(1011), IsEmpty());
}

}  // namespace
}  // namespace mivo
