#pragma once
// A child widget built the first time it is asked for, so that start-up pays
// only for what the first mode shows. Used like the pointer it stands for;
// Construido() looks without building.

#include <functional>

template <typename T>
class Perezoso {
public:
    explicit Perezoso(std::function<T *()> crear) : crear_(std::move(crear)) {}
    Perezoso(const Perezoso &) = delete;
    Perezoso &operator=(const Perezoso &) = delete;

    T *Obtener()
    {
        if (!p_)
            p_ = crear_();
        return p_;
    }
    T *operator->() { return Obtener(); }
    operator T *() { return Obtener(); }
    // Null until something asked for it.
    T *Construido() const { return p_; }

private:
    std::function<T *()> crear_;
    T *p_ = nullptr;
};
