#pragma once

#include "ui/inspector/dynamic_property.h"

// The properties of whatever the manager has selected when it is asked.
class MxKvDynPropSource final : public IPropertySource {
 public:
  HRESULT GetName(std::u16string* name) const override;
  HRESULT GetProperties(Properties* properties) const override;
};
