// The properties of whatever the manager has selected when it is asked.
#pragma once

#include "ui/inspector/dynamic_property.h"

class MxKvDynPropSource final : public IPropertySource {
 public:
  HRESULT GetName(std::u16string* name) const override;
  HRESULT GetProperties(Properties* properties) const override;
};
