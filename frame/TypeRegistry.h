#pragma once
// The app's own list of classes, by simple class name, with the interfaces each implements and a
// factory per interface. It stands in for enumerating the code module: the launcher finds the IGame
// implementation here, and the panel manager creates panels by class name. Registration order is the
// enumeration order.
#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

class TypeRegistry {
public:
    // Registers T under `name` as an implementation of each of Interfaces (T must derive from each).
    // Registering a name again replaces its factories but keeps its place in the order.
    template <class T, class... Interfaces> static void Register(const std::string& name) {
        static_assert(sizeof...(Interfaces) > 0, "name at least one interface or base");
        Entry& e = Find(name);
        (e.factories.insert_or_assign(std::type_index(typeid(Interfaces)),
                                      std::function<std::unique_ptr<Interfaces>()>(
                                          [] { return std::unique_ptr<Interfaces>(std::make_unique<T>()); })),
         ...);
    }

    // Names of the registered classes that implement I, in registration order.
    template <class I> static std::vector<std::string> TypesImplementing() {
        std::vector<std::string> out;
        for (auto& e : Entries())
            if (e.factories.count(typeid(I))) out.push_back(e.name);
        return out;
    }

    // A new instance of the class `name` as an I. Throws std::invalid_argument when no class of that
    // name implements I (an empty name included).
    template <class I> static std::unique_ptr<I> Create(const std::string& name) {
        for (auto& e : Entries()) {
            if (e.name != name) continue;
            auto it = e.factories.find(typeid(I));
            if (it == e.factories.end()) break;
            return std::any_cast<const std::function<std::unique_ptr<I>()>&>(it->second)();
        }
        throw std::invalid_argument("no registered class named \"" + name + "\" implements the interface");
    }

    template <class I> static bool Has(const std::string& name) {
        for (auto& e : Entries())
            if (e.name == name) return e.factories.count(typeid(I)) > 0;
        return false;
    }

    static void Unregister(const std::string& name);
    static void Clear() { Entries().clear(); }

private:
    struct Entry {
        std::string name;
        std::unordered_map<std::type_index, std::any> factories;
    };
    static std::vector<Entry>& Entries();
    static Entry& Find(const std::string& name);
};
