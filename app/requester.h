#pragma once

#include "app/mission_code.h"
#include "app/request.h"

#include <vector>

namespace kiv_module {
class CoreLibrary;
class PluginRegistry;
} // namespace kiv_module

// Acquires, fills, seals and sends. A true result means that core took the request; the outcome
// reaches the main window later, under the mission code.
class Requester {
public:
    Requester(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins,
              ProductId productId = kProductId);

    Requester forProduct(ProductId productId) const { return {core_, plugins_, productId}; }

    bool send(MissionCode mission, const Request& request) const;
    // One transaction, which goes whole or not at all. It is refused while another one runs.
    bool sendBatch(MissionCode mission, const std::vector<Request>& requests) const;
    // Writes once and waits for no reply.
    bool post(MissionCode mission, const Request& request) const;

    // Chooses what the heartbeat asks for from now on.
    void poll(CmdClass cmdClass) const;
    void pollStatusOnly() const;

private:
    bool prepare(const Request& request, CommandRecord& record) const;

    kiv_module::CoreLibrary* core_;
    kiv_module::PluginRegistry* plugins_;
    ProductId productId_;
};
