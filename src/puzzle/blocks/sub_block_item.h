// The cover of a question block, which lifts while it is chosen, or of a blink block, which lifts now and then.
#pragma once

#include "core/components/mono_base.h"
#include "core/util/callback.h"
#include "data/tables/block_tables.h"

namespace mivo {

class SpriteRenderer;
class TweenSpriteRendererFade;

class InGameSubBlockItem : public MonoBase {
public:
    void Describe(Fields& fields) override;
    bool CallByName(std::string_view operation, std::string_view argument) override;

    void SetData(int block_key);
    void SetSelected(bool isSelected);
    void SetBackgroundSideSortingOrder();

protected:
    void OnCreate() override;

private:
    bool Is(E_Block_Type type) const { return _blockInfoData && _blockInfoData->BlockType == type; }
    void _StartSubBlock();
    void _EndSubBlock();
    void _AutoStartSubBlock();
    void Fade(float from, float to, float seconds, float delay = 0, Callback onEnd = {});

    Ref<SpriteRenderer> _sprBackground;
    Ref<SpriteRenderer> _sprIcon;
    Ref<SpriteRenderer> _sprBackground_Side;
    Ref<TweenSpriteRendererFade> _tweenFade;
    const msDataInfoBlockInfo* _blockInfoData = nullptr;
    bool _isSelected = false;
};

}  // namespace mivo
