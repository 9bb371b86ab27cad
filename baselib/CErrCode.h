/*
 * Gives names to integer results as compile-time constants, in a struct with no data and no
 * functions. A function can return one of them as a plain int, and its caller compares that with a
 * name or tests its sign. As static constexpr members they need no object, can serve as case
 * labels, and can be included from many source files without clashing. They are separate ints, not
 * an enum with a running count, so each number is written out by hand and the compiler does not
 * object when two names get the same one.
 */
#pragma once

// Library-wide error codes. 0 is success; every failure is a negative value.
// Each group owns a block of values counting down from a round base. Codes
// of groups this library does not return itself are a shared vocabulary for
// programs built on it; their values never change once published.

namespace baselib {

// The struct serves only as a scope for the names. A new code takes the next lower number at the
// end of its block; putting it in the middle and renumbering would change values that programs
// already rely on. The constants are compiled into each caller, so a program sees an added or
// changed value only once it is rebuilt.
struct CErrCode {
    // Zero lies outside every block, so both a test for a negative value and a test for a nonzero
    // one find the failures.
    static constexpr int ERR_CommonSuccess = 0;

    // System
    static constexpr int ERR_SYS_UNKNOWN = -10001;
    static constexpr int ERR_SYS_PARAMETER_ERROR = -10002;
    static constexpr int ERR_SYS_NULL_REFERENCE = -10003;
    static constexpr int ERR_SYS_OUT_OF_MEMORY = -10004;
    static constexpr int ERR_SYS_TIMEOUT = -10005;
    static constexpr int ERR_SYS_NOT_SUPPORTED = -10006;
    static constexpr int ERR_SYS_NOT_INITIALIZED = -10007;
    static constexpr int ERR_SYS_ALREADY_INITIALIZED = -10008;
    static constexpr int ERR_SYS_IO_ERROR = -10009;
    static constexpr int ERR_SYS_PERMISSION_DENIED = -10010;
    static constexpr int ERR_SYS_CONFIG_ERROR = -10011;
    static constexpr int ERR_SYS_THREAD_ERROR = -10012;
    // The block starts one below its round base, at -10001, and runs without a gap to this code.
    // The next one would be -10014.
    static constexpr int ERR_SYS_EXCEPTION = -10013;

    // Base library: bit, DES, RSA, type, string, time, MD5, protobuf, HTTP, socket
    static constexpr int ERR_BASE_BIT_PARAMETER_ERROR = -15001;
    // The topics of this block share one run of numbers and have no ranges of their own: DES has
    // -15002, -15004 and -15005, with an RSA code at -15003 between them. Compare with the names,
    // not with a range, to tell the topics apart.
    static constexpr int ERR_BASE_DES_PARAMETER_ERROR = -15002;
    static constexpr int ERR_BASE_RSA_PARAMETER_ERROR = -15003;
    static constexpr int ERR_BASE_DES_ENCRYPT_ERROR = -15004;
    static constexpr int ERR_BASE_DES_DECRYPT_ERROR = -15005;
    static constexpr int ERR_BASE_RSA_GENERATEKEY_ERROR = -15006;
    static constexpr int ERR_BASE_RSA_KEYFORMAT_ERROR = -15007;
    static constexpr int ERR_BASE_TYPECOVER_LENGTH_ERROR = -15008;
    static constexpr int ERR_BASE_TYPE_CHANGE_ERROR = -15009;
    static constexpr int ERR_BASE_TYPE_CHANGE_PARAMETER_ERROR = -15010;
    static constexpr int ERR_BASE_TYPE_CHANGE_EXCEPTION_ERROR = -15011;
    static constexpr int ERR_BASE_STRING_INPUT_ERROR = -15012;
    static constexpr int ERR_BASE_STRING_OLDVALUE_ERROR = -15013;
    static constexpr int ERR_BASE_STRING_OLDVALUE_LENGTH_ERROR = -15014;
    static constexpr int ERR_BASE_STRING_NOTMATCH_ERROR = -15015;
    static constexpr int ERR_BASE_STRING_PARAMETER_ERROR = -15016;
    static constexpr int ERR_BASE_STRING_FORMAT_ERROR = -15017;
    static constexpr int ERR_BASE_STRING_PARAMETER_LENGTH_ERROR = -15018;
    static constexpr int ERR_BASE_TIMEDATE_PARAMETER_ERROR = -15019;
    static constexpr int ERR_BASE_TIMEDATE_DATEDIFF_EXCEPTION = -15020;
    static constexpr int ERR_BASE_TIMEDATE_EXCEPTION = -15021;
    static constexpr int ERR_BASE_MD5_DIRECTORY_PARAMETER_ERROR = -15022;
    static constexpr int ERR_BASE_MD5_FILE_ERROR = -15023;
    static constexpr int ERR_BASE_PROTOBUF_SERIALIZE_ERROR = -15024;
    static constexpr int ERR_BASE_PROTOBUF_DESERIALIZE_ERROR = -15025;
    static constexpr int ERR_BASE_PROTOBUF_PARAMETER_ERROR = -15026;
    static constexpr int ERR_BASE_NET_HTTP_PARAMETER_ERROR = -15027;
    // Timeouts have several codes: this one for HTTP, -15037 for a socket, -10005 in the system
    // block and -22703 and -22715 in the network protocol block. A caller that retries on a
    // timeout has to test for each one its calls can return.
    static constexpr int ERR_BASE_NET_HTTP_TIMEOUT = -15028;
    static constexpr int ERR_BASE_NET_HTTP_GETEXCEPTION = -15029;
    static constexpr int ERR_BASE_NET_HTTP_POSTEXCEPTION = -15030;
    static constexpr int ERR_BASE_NET_SOCKET_PARAMETER_ERROR = -15031;
    static constexpr int ERR_BASE_NET_SOCKET_ISCONNECTED = -15032;
    static constexpr int ERR_BASE_NET_SOCKET_CONNEXCEPTION = -15033;
    static constexpr int ERR_BASE_NET_SOCKET_DISCONNECT = -15034;
    static constexpr int ERR_BASE_NET_SOCKET_SENDEXCEPTION = -15035;
    static constexpr int ERR_BASE_NET_SOCKET_RECVEXCEPTION = -15036;
    static constexpr int ERR_BASE_NET_SOCKET_TIMEOUT = -15037;
    static constexpr int ERR_BASE_NET_SOCKET_CLOSEEXCEPTION = -15038;
    static constexpr int ERR_BASE_NET_SOCKET_NETSTATEERR = -15039;
    static constexpr int ERR_BASE_NET_SOCKET_NOCREATECLIENT = -15040;
    static constexpr int ERR_BASE_NET_SOCKET_RECVQUEUENULL = -15041;
    // The last of 42 codes in one unbroken run from -15001, so the next would be -15043.
    static constexpr int ERR_BASE_NET_SOCKET_TMPRECVQUEUENULL = -15042;

    // Gameplay modules, one block of 100 each
    static constexpr int ERR_ACTIVITY_NOT_OPEN = -20000;
    static constexpr int ERR_ACTIVITY_CONFIG_ERROR = -20001;
    static constexpr int ERR_ACTIVITY_EXPIRED = -20002;

    // The gameplay blocks and those after them start at the round number itself, not one below it,
    // so -20100 is already an error. Dividing by 100 gives the block, since C++ rounds toward
    // zero: -20101 / 100 is -201, with a remainder of -1.
    static constexpr int ERR_AI_PARAMETER_ERROR = -20100;
    static constexpr int ERR_AI_NO_TARGET = -20101;

    static constexpr int ERR_ANIMATION_NOT_FOUND = -20200;
    static constexpr int ERR_ANIMATION_PARAMETER_ERROR = -20201;
    static constexpr int ERR_ANIMATION_LOAD_ERROR = -20202;

    static constexpr int ERR_CHARACTER_NOT_FOUND = -20300;
    static constexpr int ERR_CHARACTER_PARAMETER_ERROR = -20301;
    static constexpr int ERR_CHARACTER_CREATE_ERROR = -20302;

    static constexpr int ERR_CHAT_CHANNEL_ERROR = -20400;
    static constexpr int ERR_CHAT_CONTENT_EMPTY = -20401;
    static constexpr int ERR_CHAT_TOO_FAST = -20402;

    static constexpr int ERR_EFFECT_NOT_FOUND = -20500;
    static constexpr int ERR_EFFECT_LOAD_ERROR = -20501;

    static constexpr int ERR_GUIDANCE_NOT_FOUND = -20600;
    static constexpr int ERR_GUIDANCE_STEP_ERROR = -20601;
    // The place within a block has no shared meaning: the parameter error is third here at -20602,
    // first for AI at -20100 and second for animation at -20201. It cannot be worked out from the
    // base.
    static constexpr int ERR_GUIDANCE_PARAMETER_ERROR = -20602;

    static constexpr int ERR_INTERNATIONAL_LANGUAGE_NOT_FOUND = -20700;
    static constexpr int ERR_INTERNATIONAL_KEY_NOT_FOUND = -20701;

    // This prefix is also the start of the ERR_LOGIN_ names in the next block, so a text search
    // for ERR_LOG finds both groups.
    static constexpr int ERR_LOG_PARAMETER_ERROR = -20800;
    static constexpr int ERR_LOG_WRITE_ERROR = -20801;

    static constexpr int ERR_LOGIN_PARAMETER_ERROR = -20900;
    static constexpr int ERR_LOGIN_ACCOUNT_ERROR = -20901;
    static constexpr int ERR_LOGIN_PASSWORD_ERROR = -20902;

    static constexpr int ERR_MAIL_NOT_FOUND = -21000;
    static constexpr int ERR_MAIL_EXPIRED = -21001;
    static constexpr int ERR_MAIL_ATTACHMENT_ERROR = -21002;

    static constexpr int ERR_RELATION_NOT_FOUND = -21100;
    static constexpr int ERR_RELATION_LIST_FULL = -21101;

    static constexpr int ERR_RESOURCEHOLDER_NOT_FOUND = -21200;
    static constexpr int ERR_RESOURCEHOLDER_LOAD_ERROR = -21201;
    static constexpr int ERR_RESOURCEHOLDER_PARAMETER_ERROR = -21202;

    // Three codes are in use here, which leaves -21303 to -21399 for later ones without touching
    // the block that follows.
    static constexpr int ERR_REWARD_NOT_FOUND = -21300;
    static constexpr int ERR_REWARD_ALREADY_CLAIMED = -21301;
    static constexpr int ERR_REWARD_CONFIG_ERROR = -21302;

    static constexpr int ERR_SKILL_NOT_FOUND = -21400;
    static constexpr int ERR_SKILL_COOLDOWN = -21401;
    static constexpr int ERR_SKILL_NOT_LEARNED = -21402;

    static constexpr int ERR_STATE_MACHINE_STATE_NOT_FOUND = -21500;
    static constexpr int ERR_STATE_MACHINE_TRANSITION_ERROR = -21501;
    static constexpr int ERR_STATE_MACHINE_PARAMETER_ERROR = -21502;

    static constexpr int ERR_STORY_NOT_FOUND = -21600;
    static constexpr int ERR_STORY_NODE_ERROR = -21601;

    static constexpr int ERR_TASK_NOT_FOUND = -21700;
    static constexpr int ERR_TASK_NOT_FINISHED = -21701;
    static constexpr int ERR_TASK_CONFIG_ERROR = -21702;

    static constexpr int ERR_TRADE_PARAMETER_ERROR = -21800;
    static constexpr int ERR_TRADE_NOT_ENOUGH = -21801;

    // The fullest block of the table: 28 codes from -21900 to -21927. That leaves 72 numbers,
    // -21928 to -21999, before the version codes begin at -22000.
    static constexpr int ERR_UI_PARAMETER_ERROR = -21900;
    static constexpr int ERR_UI_PANEL_NOT_FOUND = -21901;
    static constexpr int ERR_UI_PANEL_LOAD_ERROR = -21902;
    static constexpr int ERR_UI_PANEL_OPENED = -21903;
    static constexpr int ERR_UI_PANEL_CLOSED = -21904;
    static constexpr int ERR_UI_LAYER_NOT_FOUND = -21905;
    static constexpr int ERR_UI_PREFAB_NOT_FOUND = -21906;
    static constexpr int ERR_UI_COMPONENT_NOT_FOUND = -21907;
    static constexpr int ERR_UI_WIDGET_NOT_FOUND = -21908;
    static constexpr int ERR_UI_SPRITE_NOT_FOUND = -21909;
    static constexpr int ERR_UI_ATLAS_NOT_FOUND = -21910;
    static constexpr int ERR_UI_FONT_NOT_FOUND = -21911;
    static constexpr int ERR_UI_TEXT_NOT_FOUND = -21912;
    static constexpr int ERR_UI_IMAGE_NOT_FOUND = -21913;
    static constexpr int ERR_UI_BUTTON_NOT_FOUND = -21914;
    static constexpr int ERR_UI_LIST_ERROR = -21915;
    static constexpr int ERR_UI_SCROLL_ERROR = -21916;
    static constexpr int ERR_UI_INPUT_ERROR = -21917;
    static constexpr int ERR_UI_TOGGLE_ERROR = -21918;
    static constexpr int ERR_UI_SLIDER_ERROR = -21919;
    static constexpr int ERR_UI_DROPDOWN_ERROR = -21920;
    static constexpr int ERR_UI_ANIMATION_ERROR = -21921;
    static constexpr int ERR_UI_EVENT_ERROR = -21922;
    static constexpr int ERR_UI_BIND_ERROR = -21923;
    static constexpr int ERR_UI_REDDOT_ERROR = -21924;
    static constexpr int ERR_UI_TIPS_ERROR = -21925;
    static constexpr int ERR_UI_DIALOG_ERROR = -21926;
    static constexpr int ERR_UI_EXCEPTION = -21927;

    static constexpr int ERR_VERSION_CHECK_ERROR = -22000;
    static constexpr int ERR_VERSION_DOWNLOAD_ERROR = -22001;

    // The numbering jumps from -22001 to -22600 here, and nothing in this table names the values
    // between. A block's base therefore has to be read from its first entry, not counted from its
    // position in the list.
    static constexpr int ERR_DATA_MANAGER_NOT_FOUND = -22600;
    static constexpr int ERR_DATA_MANAGER_PARSE_ERROR = -22601;

    // Network protocol. NOT_ENOUGH_BUFFER and PDU_INVALID_FIELD share one value.
    static constexpr int ERR_NET_PARAMETER_ERROR = -22700;
    static constexpr int ERR_NET_NOT_CONNECTED = -22701;
    static constexpr int ERR_NET_CONNECT_FAILED = -22702;
    static constexpr int ERR_NET_CONNECT_TIMEOUT = -22703;
    static constexpr int ERR_NET_SEND_FAILED = -22704;
    static constexpr int ERR_NET_RECV_FAILED = -22705;
    static constexpr int ERR_NET_PDU_TOO_LARGE = -22706;
    static constexpr int ERR_NET_PDU_INVALID_HEADER = -22707;
    static constexpr int ERR_NET_PDU_INVALID_LENGTH = -22708;
    static constexpr int ERR_NET_NOT_ENOUGH_BUFFER = -22709;
    // A switch cannot have a case for both this name and the one above, as equal labels do not
    // compile, and a logged -22709 does not tell which was meant. The run goes on at -22710, so
    // the shared value shifts none of the later codes.
    static constexpr int ERR_NET_PDU_INVALID_FIELD = -22709;
    static constexpr int ERR_NET_PDU_UNKNOWN_TYPE = -22710;
    static constexpr int ERR_NET_ENCODE_ERROR = -22711;
    static constexpr int ERR_NET_DECODE_ERROR = -22712;
    static constexpr int ERR_NET_CHECKSUM_ERROR = -22713;
    static constexpr int ERR_NET_SESSION_EXPIRED = -22714;
    static constexpr int ERR_NET_HEARTBEAT_TIMEOUT = -22715;
    static constexpr int ERR_NET_SERVER_CLOSED = -22716;
    static constexpr int ERR_NET_QUEUE_FULL = -22717;
    // Ends the run with 20 names on 19 values. The next block starts at -22900, so no name here
    // uses the -22800s.
    static constexpr int ERR_NET_EXCEPTION = -22718;

    // Assets and files
    static constexpr int ERR_ASSET_FILE_EXIST = -22900;
    static constexpr int ERR_ASSET_FILE_NOT_FOUND = -22901;
    static constexpr int ERR_ASSET_FILE_RW_ERROR = -22902;
    static constexpr int ERR_ASSET_FILE_OPEN_ERROR = -22903;
    static constexpr int ERR_ASSET_FILE_FORMAT_ERROR = -22904;
    static constexpr int ERR_ASSET_FILE_SIZE_ERROR = -22905;
    static constexpr int ERR_ASSET_FILE_LOCKED = -22906;
    // Files, paths and folders share one run, so a range does not separate them: path codes take
    // -22907 to -22909, and file codes resume at -22912 after the load and unload errors.
    static constexpr int ERR_ASSET_PATH_NOT_FOUND = -22907;
    static constexpr int ERR_ASSET_PATH_RW_ERROR = -22908;
    static constexpr int ERR_ASSET_PATH_FORMAT_ERROR = -22909;
    static constexpr int ERR_ASSET_LOAD_ERROR = -22910;
    static constexpr int ERR_ASSET_UNLOAD_ERROR = -22911;
    static constexpr int ERR_ASSET_FILE_ARGUMENT_ERROR = -22912;
    static constexpr int ERR_ASSET_FILE_COPY_ERROR = -22913;
    static constexpr int ERR_ASSET_FILE_DELETE_ERROR = -22914;
    // Numbered with the assets in spite of its ERR_BASE_ prefix, as is ERR_BASE_FILE_PATTERN_ERROR
    // at -22919. The number decides the group: a range test on the -15000s misses both.
    static constexpr int ERR_BASE_FILE_NO_EXIST_ERROR = -22915;
    static constexpr int ERR_ASSET_FOLDER_CREATE_ERROR = -22916;
    static constexpr int ERR_ASSET_FOLDER_DELETE_ERROR = -22917;
    static constexpr int ERR_ASSET_FOLDER_NOTEXIST = -22918;
    static constexpr int ERR_BASE_FILE_PATTERN_ERROR = -22919;
    static constexpr int ERR_ASSET_FOLDER_NOTEMPTY = -22920;

    // Controls
    static constexpr int ERR_CONTROL_NOT_FOUND = -23000;

    // Scenes
    static constexpr int ERR_SCENE_NOT_FOUND = -23100;
    // Scene codes have a block of their own from -23100; the controls block before it uses nothing
    // but its base, -23000.
    static constexpr int ERR_SCENE_LOAD_ERROR = -23101;
    static constexpr int ERR_SCENE_UNLOAD_ERROR = -23102;
    static constexpr int ERR_SCENE_PARAMETER_ERROR = -23103;
    static constexpr int ERR_SCENE_ALREADY_LOADED = -23104;
    static constexpr int ERR_SCENE_NOT_LOADED = -23105;
    static constexpr int ERR_SCENE_EXCEPTION = -23106;

    // Compression
    static constexpr int ERR_BASE_ZIP_PARAMETER_ERROR = -23200;
    // The compression codes also carry the ERR_BASE_ prefix but sit in their own block from
    // -23200, apart from the base library's run at -15001.
    static constexpr int ERR_BASE_ZIP_FILE_NOT_FOUND = -23201;
    static constexpr int ERR_BASE_ZIP_COMPRESS_ERROR = -23202;
    static constexpr int ERR_BASE_ZIP_DECOMPRESS_ERROR = -23203;
    static constexpr int ERR_BASE_ZIP_FORMAT_ERROR = -23204;
    // The lowest value in the table. A further code for this group would be -23206, and a new
    // group could start at -23300.
    static constexpr int ERR_BASE_ZIP_EXCEPTION = -23205;
};

} // namespace baselib
