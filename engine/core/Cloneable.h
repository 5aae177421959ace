#pragma once

#include <memory>

// Gives a component class the copy used when a live node tree is cloned, in one line of its body:
//
//     class Plane : public engine::Behaviour {
//         ENGINE_CLONEABLE(Plane)
//     public: ...
//
// The copy goes through the class's copy constructor (the default one copies every setting).
#define ENGINE_CLONEABLE(Type)                                          \
public:                                                                 \
    std::unique_ptr<engine::Component> clone() const override {         \
        return std::make_unique<Type>(static_cast<const Type&>(*this)); \
    }                                                                   \
                                                                        \
private:
