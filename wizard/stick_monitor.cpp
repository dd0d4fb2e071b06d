#include "wizard/stick_monitor.h"

#include "app/global_cfg.h"
#include "wizard/forms/ui_remote_i.h"

void StickMonitor::Setup(Ui_RemoteI& form, QWidget* host)
{
    form.setupUi(host);
    AddBarsOf(form);

    const GlobalCfg& cfg = *GlobalCfg::instance();
    form.label_10->setHidden(cfg.hasTxChannelsA == 0);
    form.X1Channel->setHidden(cfg.hasTxChannelsA == 0);
    form.label_14->setHidden(cfg.hasTxChannelsB == 0);
    form.X2Channel->setHidden(cfg.hasTxChannelsB == 0);
}

void StickMonitor::Show(const ChannelBlock& block) const
{
    for (const Bar& bar : bars_) {
        if (const ChannelRecord* channel = block.find(bar.function))
            bar.slider->setValue(channel->value);
    }
}
