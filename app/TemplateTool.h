#pragma once
// What the template tools (template-view, template-bind) share: the app's registrations over a scratch
// data folder, and a template named either by its resource path or by a .json file.
#include "platform/core/TempFolder.h"

#include <memory>
#include <string>

class Template;

// Registers the app's modules as the boot does, with the private data and config folders pointed at a
// scratch folder that lives as long as this object: the tools only build templates, but app components
// may read or write the app's data while they are built or started, and the user's must stay untouched.
class TemplateToolApp {
public:
    explicit TemplateToolApp(const std::string& scratchPrefix);

private:
    TempFolder scratch_;
};

// Loads `templ`: a path ending in ".json" is read as that file, anything else as a resource path under
// the resources root. Returns null when it cannot be loaded; the loader has logged why, or, for a file
// that cannot be read, a line prefixed with `toolName` is printed on standard error.
std::shared_ptr<const Template> LoadToolTemplate(const std::string& templ, const std::string& toolName);
