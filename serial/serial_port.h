#pragma once

#include "common/device_api.h"
#include "platform/event.h"
#include "platform/io_waiter.h"

#include <QSerialPort>
#include <QThread>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

// One serial port and the thread that alone touches it. It runs no Qt event loop, so it works
// whatever the state of the application object.
class SerialPort {
public:
    ~SerialPort() { close(); }

    // 115200 8N1, raw and exclusive.
    QSerialPort::SerialPortError open(const QString& path);
    // Writes what the device takes at once of the bytes still queued, and ends the thread.
    void close();

    // False when the device has gone.
    bool write(std::span<const std::uint8_t> bytes);
    // Returns when the receiver has had everything that arrived before the call.
    void catchUp();
    void setReceiver(PortReceiver receiver) { receiver_ = receiver; }
    void removeReceiver(PortReceiver receiver);

private:
    // What other threads have asked for since the port's thread last looked.
    struct Orders {
        std::vector<char> bytes;
        std::vector<std::promise<void>> catchUps;
        bool close = false;
    };

    void run(const QString& path, std::promise<QSerialPort::SerialPortError>& opened);
    void serve(QSerialPort& port);
    bool deliverInput(QSerialPort& port);
    Orders takeOrders();
    void refuseOrders();

    std::unique_ptr<QThread> thread_;
    platform::IoWaiter waiter_;
    platform::Event ended_;
    std::atomic<PortReceiver> receiver_ = nullptr;

    std::mutex mutex_;
    Orders orders_;
    bool serving_ = true;
};
