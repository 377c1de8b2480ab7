#pragma once

// MINIMAL record factory, standing in until the record runtime's EntityFactory lands; same names
// (EntityFactory::generateOBJ). A record type is read by EntityReader<T>: the plain JSON map reads
// as itself, a type with a static fromJson(const nlohmann::ordered_json &) through that.

#include <nlohmann/json.hpp>

#include <optional>
#include <type_traits>

template <class T>
struct EntityReader {
    static std::optional<T> read(const nlohmann::ordered_json &json)
    {
        if constexpr (std::is_same_v<T, nlohmann::ordered_json>) {
            return json;
        } else {
            return T::fromJson(json);
        }
    }
};

class EntityFactory {
public:
    // The record of type T read from the decoded reply map; may throw when the reader fails.
    template <class T>
    static std::optional<T> generateOBJ(const nlohmann::ordered_json &json)
    {
        return EntityReader<T>::read(json);
    }
};
