#pragma once

// Names the fields that a record exchanges with JSON (see Json.h). Each key is its field's name, and keys
// are written in the order given:
//
//     struct PathData {
//         int pathId = 0;
//         int pathNumber = 0;
//         JSON_FIELDS(pathId, pathNumber)
//     };
#define JSON_FIELDS(...)                        \
    using IsJsonRecord = void;                  \
    template <class Visitor>                    \
    void VisitFields(Visitor&& visitor) {       \
        visitor(#__VA_ARGS__, __VA_ARGS__);     \
    }                                           \
    template <class Visitor>                    \
    void VisitFields(Visitor&& visitor) const { \
        visitor(#__VA_ARGS__, __VA_ARGS__);     \
    }
