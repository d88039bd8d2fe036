package hosttest;

import static java.nio.charset.StandardCharsets.ISO_8859_1;
import static java.nio.charset.StandardCharsets.UTF_8;

import java.io.ByteArrayOutputStream;
import java.nio.ByteBuffer;
import java.util.List;
import java.util.zip.CRC32;

/** Just enough of the save format to write a small state, and to look for values in a real one. */
final class SaveBytes {
    /** Scrambling turns this value into a zero byte. */
    static final int KEY = 0x5A;

    static int crc32(String text) {
        CRC32 crc = new CRC32();
        crc.update(text.getBytes(UTF_8));
        return (int) crc.getValue();
    }

    static int configId(String name) { return crc32(name + ".conf.js") & 0x0FFFFFFF; }

    /** The values one after another: numbers that are not negative, short texts and short lists. */
    static byte[] of(Object... values) {
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        for (Object value : values) pack(value, out);
        byte[] bytes = out.toByteArray();
        for (int i = 0; i < bytes.length; ++i) bytes[i] ^= (byte) KEY;
        return bytes;
    }

    static boolean holds(byte[] state, Object... values) {
        return new String(state, ISO_8859_1).contains(new String(of(values), ISO_8859_1));
    }

    private static void pack(Object value, ByteArrayOutputStream out) {
        if (value instanceof List<?> list) {
            out.write(0x90 | list.size());
            list.forEach(element -> pack(element, out));
        } else if (value instanceof String text) {
            out.write(0xA0 | text.getBytes(UTF_8).length);
            out.writeBytes(text.getBytes(UTF_8));
        } else {
            packNumber((Integer) value, out);
        }
    }

    private static void packNumber(int number, ByteArrayOutputStream out) {
        int size = number < 0x100 ? 1 : number < 0x10000 ? 2 : 4;
        if (number >= 0x80) out.write(0xCC + size / 2);
        out.write(ByteBuffer.allocate(4).putInt(number).array(), 4 - size, size);
    }
}
