#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace gametest {

// Thrown when a test steps through an object the game does not have. GoogleTest
// reports it as that test's failure and runs the next one; a null dereference
// would end the whole test program.
struct Missing : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What a fixture's lookup returns: it compares and converts like the pointer
// (so `EXPECT_EQ(in(p), nullptr)` still checks absence), but `->` and `*` on
// nothing stop the test with the path that was asked for.
template <class T>
class Found {
public:
    Found(T* p, std::string path) : p_(p), path_(std::move(path)) {}

    operator T*() const { return p_; }
    T* ptr() const { return p_; }
    // The same object as a U, still naming the path when it is missing or not a U.
    template <class U>
    Found<U> as() const {
        return Found<U>(dynamic_cast<U*>(p_), path_ + " as the expected class");
    }
    T* operator->() const { return &ref(); }
    T& operator*() const { return ref(); }

private:
    T& ref() const {
        if (!p_) throw Missing("no object at \"" + path_ + "\"");
        return *p_;
    }

    T* p_;
    std::string path_;
};

template <class T>
Found<T> found(T* p, const std::string& path) {
    return Found<T>(p, path);
}

}  // namespace gametest
