#include "kavrel/record/field.h"

namespace game {

const RTTI& MetaBaseStruct::_rtti() {
    static const std::vector<Field> fields;
    static const RTTI rtti{"MetaBaseStruct", nullptr, fields, [] { return new MetaBaseStruct(); }};
    return rtti;
}

const RTTI* MetaBaseStruct::getRTTI() const {
    return &_rtti();
}

uint32_t MetaBaseStruct::getFieldsCount() const {
    return static_cast<uint32_t>(getRTTI()->fields.size());
}

DataError MetaBaseStruct::_read(GameReader& reader) {
    return detail::readFields(*getRTTI(), this, reader);
}

DataError MetaBaseStruct::_write(GameWriter& writer) const {
    return detail::writeFields(*getRTTI(), this, writer);
}

DataError MetaBaseStruct::read(GameReader& reader) {
    return detail::readRecord(*getRTTI(), this, reader);
}

DataError MetaBaseStruct::write(GameWriter& writer) const {
    return detail::writeRecord(*getRTTI(), this, writer);
}

}  // namespace game
