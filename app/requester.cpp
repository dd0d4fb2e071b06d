#include "app/requester.h"

#include "app/core_library.h"
#include "app/global_cfg.h"
#include "common/plugin_registry.h"

namespace {

constexpr int kAccepted = 1;

// Keeps a command's frame as it is now; the plug-in reuses a read request's at the next acquire.
class HeldCommand {
public:
    explicit HeldCommand(const CommandRecord& record)
        : record_(record), frame_(record.frame, record.frame + record.frameLength)
    {
        freeOwnedFrame(record);
        record_.ownsFrame = 0;
    }

    const CommandRecord* record()
    {
        record_.frame = frame_.data();
        return &record_;
    }

private:
    CommandRecord record_;
    std::vector<std::uint8_t> frame_;
};

} // namespace

Requester::Requester(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins,
                     ProductId productId)
    : core_(core), plugins_(plugins), productId_(productId)
{}

bool Requester::prepare(const Request& request, CommandRecord& record) const
{
    if (!core_ || !plugins_)
        return false;
    if (!plugins_->acquireCommand(&record, productId_, request.cmdClass, request.build)) {
        request.reportMissing();
        return false;
    }
    request.fill(&record);
    plugins_->encrypt(productId_, &record);
    return true;
}

bool Requester::send(MissionCode mission, const Request& request) const
{
    CommandRecord record;
    return prepare(request, record) && core_->CoreAloneMission(mission, &record) == kAccepted;
}

bool Requester::sendBatch(MissionCode mission, const std::vector<Request>& requests) const
{
    std::vector<HeldCommand> commands;
    for (const Request& request : requests) {
        CommandRecord record;
        if (!prepare(request, record))
            return false;
        commands.emplace_back(record);
    }
    if (!core_ || core_->CoreBeginMission(mission) != kAccepted)
        return false;
    for (HeldCommand& command : commands) {
        if (core_->CoreAddMissionCommand(command.record()) != kAccepted)
            return false;
    }
    return core_->CoreEndMission() == kAccepted;
}

bool Requester::post(MissionCode mission, const Request& request) const
{
    CommandRecord record;
    if (!prepare(request, record))
        return false;
    core_->CorePostMission(mission, &record);
    return true;
}

void Requester::poll(CmdClass cmdClass) const
{
    if (core_)
        core_->CoreSetRequestClass(cmdClass);
}

void Requester::pollStatusOnly() const
{
    poll(GlobalCfg::instance()->heartbeatClass);
}
