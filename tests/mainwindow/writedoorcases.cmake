# The cases of the write-door compile test (writedoorcompile.cmake): each is
# the body of a device page's function that holds the communications manager
# as the pages do (`comm`, with `octet` and `block` to hand). "read" is what a
# page may do and must compile; every other case calls a device write, the
# restart or the serial port without the parameter writer and must not.
set(WRITEDOOR_CASES
  read
  write_octet
  write_octet_empty_key
  write_data_block
  restart
  restart_copied_key
  restart_derived_key
  serial_send
  member_pointer_write
  member_pointer_restart)

set(WRITEDOOR_CASE_read
  "return comm.ReadOctet(5, octet, 3) && comm.ReadDataBlock(5, block, true)
        && comm.SendDmxBlock(0, QByteArray(32, '\\0')) && comm.SerialMutex().tryLock(0);")
set(WRITEDOOR_CASE_write_octet
  "return comm.WriteOctet(5, true, octet, 5);")
set(WRITEDOOR_CASE_write_octet_empty_key
  "return comm.WriteOctet({}, 5, true, octet, 5);")
set(WRITEDOOR_CASE_write_data_block
  "return comm.WriteDataBlock(DeviceWriteKey{}, 5, true, block);")
set(WRITEDOOR_CASE_restart
  "return comm.RestartDevice(DeviceWriteKey(), 5);")
set(WRITEDOOR_CASE_restart_copied_key
  "DeviceWriteKey *key = nullptr;
    return comm.RestartDevice(*key, 5);")
set(WRITEDOOR_CASE_restart_derived_key
  "struct PageKey : DeviceWriteKey { PageKey() {} };
    return comm.RestartDevice(PageKey(), 5);")
set(WRITEDOOR_CASE_serial_send
  "return comm.Serial().SendRequestNoReply(QByteArray(7, '\\0'), 0);")
set(WRITEDOOR_CASE_member_pointer_write
  "bool (CommunicationsManager::*write)(DeviceWriteKey, quint8, bool, const OctetValue &, quint8) =
        &CommunicationsManager::WriteOctet;
    return (comm.*write)({}, 5, true, octet, 5);")
set(WRITEDOOR_CASE_member_pointer_restart
  "auto restart = &CommunicationsManager::RestartDevice;
    return (comm.*restart)(DeviceWriteKey(), 5);")

# The cases of the write-door scan (writedoorscan.cmake): each is one source
# file, at its path under the program's source folder, that the scan must
# report (WRITEDOOR_SCAN_BYPASSES) or pass (WRITEDOOR_SCAN_CLEAN).
set(WRITEDOOR_SCAN_BYPASSES
  call_write
  call_serial
  own_writer_class
  own_writer_struct
  key_maker_above_link
  key_maker_in_link
  key_maker_defined_by_key
  member_pointer_alias
  member_pointer_cast
  member_pointer_serial)
set(WRITEDOOR_SCAN_CLEAN
  reads
  writer_door
  writer_names
  key_declarations
  link_own_members)

set(WRITEDOOR_SCAN_FILE_call_write devicepages/page.cpp)
set(WRITEDOOR_SCAN_TEXT_call_write
  "bool Page::Apply() { return comm.WriteDataBlock(key, 5, true, block); }")
set(WRITEDOOR_SCAN_FILE_call_serial wizard/probe.cpp)
set(WRITEDOOR_SCAN_TEXT_call_serial
  "void Probe::Send() { comm -> Serial (key).SendRequestNoReply(frame, 0); }")
# A class of the writer's name is the key's friend: it can make keys.
set(WRITEDOOR_SCAN_FILE_own_writer_class devicepages/keyholder.cpp)
set(WRITEDOOR_SCAN_TEXT_own_writer_class
  "#include \"devicewritekey.h\"

class ParameterWriter
{
public:
    static bool Restart(CommunicationsManager &comm, quint8 unit);
};")
set(WRITEDOOR_SCAN_FILE_own_writer_struct vtx/keyholder.h)
set(WRITEDOOR_SCAN_TEXT_own_writer_struct
  "struct [[maybe_unused]] ParameterWriter final : QObject {};")
set(WRITEDOOR_SCAN_FILE_key_maker_above_link wizard/setup.cpp)
set(WRITEDOOR_SCAN_TEXT_key_maker_above_link
  "const DeviceWriteKey &key = ::LinkTestAccess::Key();")
set(WRITEDOOR_SCAN_FILE_key_maker_in_link link/keymaker.h)
set(WRITEDOOR_SCAN_TEXT_key_maker_in_link
  "struct LinkTestAccess
{
    static DeviceWriteKey Key() { return DeviceWriteKey(); }
};")
set(WRITEDOOR_SCAN_FILE_key_maker_defined_by_key link/devicewritekey.h)
set(WRITEDOOR_SCAN_TEXT_key_maker_defined_by_key
  "class DeviceWriteKey
{
    friend struct LinkTestAccess;
    DeviceWriteKey() {}
};
struct LinkTestAccess { static DeviceWriteKey Key() { return DeviceWriteKey(); } };")
set(WRITEDOOR_SCAN_FILE_member_pointer_alias devicepages/page.cpp)
set(WRITEDOOR_SCAN_TEXT_member_pointer_alias
  "using CM = CommunicationsManager;
auto write = &CM::WriteOctet;")
set(WRITEDOOR_SCAN_FILE_member_pointer_cast mainwindow/shortcut.cpp)
set(WRITEDOOR_SCAN_TEXT_member_pointer_cast
  "using Restart = bool (*)(CommunicationsManager *, quint8);
auto restart = reinterpret_cast<Restart>(&CommunicationsManager::RestartDevice);")
set(WRITEDOOR_SCAN_FILE_member_pointer_serial mainwindow/shortcut.cpp)
set(WRITEDOOR_SCAN_TEXT_member_pointer_serial
  "namespace { using Link = ::CommunicationsManager; }
auto serial = & Link :: Serial;")

set(WRITEDOOR_SCAN_FILE_reads devicepages/page.cpp)
set(WRITEDOOR_SCAN_TEXT_reads
  "bool Page::Read()
{
    QMutexLocker lock(&comm.SerialMutex());
    auto read = &CommunicationsManager::ReadOctet;
    return (comm.*read)(5, octet, 3) && comm.ReadDataBlock(5, block, true);
}")
set(WRITEDOOR_SCAN_FILE_writer_door mainwindow/parameterwriter.cpp)
set(WRITEDOOR_SCAN_TEXT_writer_door
  "bool ParameterWriter::RestartDevice(quint8 unit, bool interactive)
{
    return comm.RestartDevice(DeviceWriteKey(), unit);
}")
# Declarations and users of the writer, and classes whose names begin with
# its name.
set(WRITEDOOR_SCAN_FILE_writer_names mainwindow/window.h)
set(WRITEDOOR_SCAN_TEXT_writer_names
  "class ParameterWriter;
class ParameterWriterHost
{
    friend class ParameterWriter;
};
struct ParameterWriterFake : ParameterWriterHost {};
bool Window::Restart() { return paramWriter.RestartDevice(unit, false) && writer->WriteParamByte(unit, octet, unit, true); }
auto restart = &ParameterWriter::RestartDevice;")
# The key's own forward declarations and friend lines.
set(WRITEDOOR_SCAN_FILE_key_declarations link/devicewritekey.h)
set(WRITEDOOR_SCAN_TEXT_key_declarations
  "#pragma once

class ParameterWriter;
struct LinkTestAccess;

// Only the writer (and the tests' LinkTestAccess) can make a key.
class DeviceWriteKey
{
    friend class ParameterWriter;
    friend struct LinkTestAccess;

    DeviceWriteKey() {}
};")
set(WRITEDOOR_SCAN_FILE_link_own_members link/communicationsmanager.cpp)
set(WRITEDOOR_SCAN_TEXT_link_own_members
  "bool CommunicationsManager::RestartDevice(DeviceWriteKey key, quint8 unit)
{
    auto write = &CommunicationsManager::WriteOctet;
    return Serial(key).SendRequestNoReply(RadioFrame::Restart(unit), 0) && this->WriteDataBlock(key, unit, true, block);
}")
