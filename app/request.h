#pragma once

#include "common/byte_io.h"
#include "common/cmd_class.h"
#include "common/command_record.h"

#include <functional>
#include <string>

// The data area of a request's frame, which is where a record writes itself.
ByteWriter requestData(const CommandRecord* record);

// Says what to ask of the controller. A Requester makes the frame and sends it.
struct Request {
    // Runs on the acquired command, before it is sealed.
    using Fill = std::function<void(CommandRecord*)>;

    static Request read(CmdClass cmdClass);
    static Request defaults(CmdClass cmdClass);
    static Request write(CmdClass cmdClass, Fill fill);

    template <typename Record>
    static Request writeRecord(CmdClass cmdClass, const Record& record)
    {
        return write(cmdClass, [record](CommandRecord* out) { record.write(requestData(out)); });
    }

    // A further step after the fill, such as setting other retries.
    Request then(Fill step) const;

    // What to say when the plug-in has no such command, in place of logging "Acquire <class>".
    Request orLog(std::wstring text) const;
    Request orPrint(std::string text) const;

    // Whether it replaces a block of stored parameters, as opposed to reading or giving an order.
    bool overwritesParameters() const;

    CmdClass cmdClass;
    bool build;
    Fill fill;
    std::function<void()> reportMissing;
};
