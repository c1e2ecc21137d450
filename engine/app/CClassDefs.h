#pragma once
#include <functional>

// Made and dropped first thing at start-up: running it registers every class that can be
// created by name. Each layer of the game adds its list of classes before the start.
class CClassDefs {
public:
    CClassDefs();

    static void addClassList(std::function<void()> registerClasses);
    static void clearClassLists();
};
