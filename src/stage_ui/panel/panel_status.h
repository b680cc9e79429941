// Lets the back key and a loss of focus reach the stage panel.
#pragma once

#include "ui/connections.h"

namespace mivo {

class PanelStatus : public StageStatus {
public:
    bool IsPlayingStartAnimation() const override;
    bool Pause() override;
};

}  // namespace mivo
