#pragma once

// Makes the one living T reachable from everywhere. It never creates one.
template <typename T>
class singleton {
public:
    singleton(const singleton&) = delete;
    singleton& operator=(const singleton&) = delete;

    // Null before the object is built and after it is destroyed.
    static T* instance() { return static_cast<T*>(instance_); }

protected:
    singleton() { instance_ = this; }
    virtual ~singleton() { instance_ = nullptr; }

private:
    static inline singleton* instance_ = nullptr;
};
