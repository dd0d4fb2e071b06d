#include "serial/serial_port.h"

#include <utility>

QSerialPort::SerialPortError SerialPort::open(const QString& path)
{
    std::promise<QSerialPort::SerialPortError> opened;
    auto result = opened.get_future();
    // QSerialPort works only on a thread that Qt has started.
    thread_.reset(QThread::create([this, path, opened = std::move(opened)]() mutable {
        run(path, opened);
        refuseOrders();
        ended_.set();
    }));
    thread_->start();
    if (thread_->isRunning() || thread_->isFinished())
        return result.get();
    thread_.reset();
    return QSerialPort::ResourceError;
}

void SerialPort::close()
{
    if (!thread_)
        return;
    {
        const std::lock_guard lock(mutex_);
        orders_.close = true;
    }
    waiter_.wake();
    // The thread sanitizer cannot see into QThread::wait, but it understands the event.
    ended_.wait();
    thread_->wait();
    thread_.reset();
}

bool SerialPort::write(std::span<const std::uint8_t> bytes)
{
    {
        const std::lock_guard lock(mutex_);
        if (!serving_)
            return false;
        orders_.bytes.insert(orders_.bytes.end(), bytes.begin(), bytes.end());
    }
    waiter_.wake();
    return true;
}

void SerialPort::catchUp()
{
    std::future<void> done;
    {
        const std::lock_guard lock(mutex_);
        if (!serving_)
            return;
        done = orders_.catchUps.emplace_back().get_future();
    }
    waiter_.wake();
    done.wait();
}

void SerialPort::removeReceiver(PortReceiver receiver)
{
    if (receiver_.compare_exchange_strong(receiver, nullptr))
        catchUp();
}

void SerialPort::run(const QString& path, std::promise<QSerialPort::SerialPortError>& opened)
{
    QSerialPort port(path);
    port.setBaudRate(QSerialPort::Baud115200);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    if (!port.open(QIODevice::ReadWrite)) {
        opened.set_value(port.error() != QSerialPort::NoError ? port.error()
                                                              : QSerialPort::OpenError);
        return;
    }
    port.clear(QSerialPort::Input);
    opened.set_value(QSerialPort::NoError);
    serve(port);
}

// Ends when the device goes, too: a port held open would come back under another name.
void SerialPort::serve(QSerialPort& port)
{
    for (bool goOn = true; goOn;) {
        const auto woken = waiter_.wait(port.handle(), port.bytesToWrite() > 0);
        Orders orders = takeOrders();
        const bool alive = deliverInput(port) && woken != platform::IoWaiter::Result::kHungUp;
        for (auto& catchUp : orders.catchUps)
            catchUp.set_value();
        if (!orders.bytes.empty())
            port.write(orders.bytes.data(), std::ssize(orders.bytes));
        if (port.bytesToWrite() > 0)
            port.waitForBytesWritten(0);
        if (port.bytesAvailable() > 0)
            waiter_.wake();
        goOn = alive && !orders.close;
    }
}

bool SerialPort::deliverInput(QSerialPort& port)
{
    // An error stays until it is cleared, and even opening can leave a harmless one behind.
    port.clearError();
    port.waitForReadyRead(0);
    const auto error = port.error();
    const QByteArray bytes = port.readAll();
    if (const PortReceiver receiver = receiver_; receiver && !bytes.isEmpty())
        receiver(0, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return error == QSerialPort::NoError || error == QSerialPort::TimeoutError;
}

SerialPort::Orders SerialPort::takeOrders()
{
    const std::lock_guard lock(mutex_);
    return std::exchange(orders_, {});
}

void SerialPort::refuseOrders()
{
    const std::lock_guard lock(mutex_);
    serving_ = false;
    for (auto& catchUp : orders_.catchUps)
        catchUp.set_value();
}
