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
