#pragma once
// Serializable objects: a class with a name, a schema number and a way to
// create an empty instance, so that files can name the class of each record.

#include <cstdint>
#include <memory>
#include <string_view>

class CArchive;
class CObject;

struct CRuntimeClass {
    std::string_view m_lpszClassName;
    std::uint16_t m_wSchema;
    std::unique_ptr<CObject> (*m_pfnCreateObject)();
};

class CObject {
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const = 0;
    virtual void Serialize(CArchive& ar) = 0;
};

// The classes a file may name; the archive accepts no other.
class CClassRegistry {
public:
    virtual ~CClassRegistry() = default;
    virtual const CRuntimeClass* FindClass(std::string_view name) const = 0;
};

// Declares the run-time class of a serializable record.
#define DECLARE_SERIAL(class_name)        \
public:                                   \
    static const CRuntimeClass classInfo; \
    const CRuntimeClass* GetRuntimeClass() const override { return &classInfo; }

#define IMPLEMENT_SERIAL(class_name, schema)                                                             \
    const CRuntimeClass class_name::classInfo = {#class_name, schema, []() -> std::unique_ptr<CObject> { \
                                                     return std::make_unique<class_name>();              \
                                                 }};
