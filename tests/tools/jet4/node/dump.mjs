// Prints a Jet 4 file as read by the independent mdb-reader package, one item a line,
// in a form that keeps every value exact and is easy to parse:
//   password <hex of UTF-8, or "-" for none>
//   table <hex name> <row count from the definition>
//   column <hex name> <mdb-reader type>
//   row <cell> <cell> ...   cells: N null, B1/B0 Yes/No, I<integer>,
//                           R<16 hex digits: the 64 bits of the double>, T<hex of UTF-8>
import { readFileSync } from "node:fs";
import MDBReader from "mdb-reader";

const hex = (s) => Buffer.from(s, "utf8").toString("hex");
const cell = (v) => {
    if (v === null || v === undefined) return "N";
    if (typeof v === "boolean") return v ? "B1" : "B0";
    if (typeof v === "string") return "T" + hex(v);
    if (typeof v === "number") {
        const b = Buffer.alloc(8);
        b.writeDoubleBE(v);
        return "R" + b.toString("hex");
    }
    throw new Error("unexpected value " + String(v));
};

const reader = new MDBReader(readFileSync(process.argv[2]));
const password = reader.getPassword();
const lines = ["password " + (password ? hex(password) : "-")];
for (const name of reader.getTableNames()) {
    const table = reader.getTable(name);
    const columns = table.getColumns();
    lines.push(`table ${hex(name)} ${table.rowCount}`);
    for (const c of columns) lines.push(`column ${hex(c.name)} ${c.type}`);
    for (const row of table.getData()) {
        lines.push(["row", ...columns.map((c) => cell(row[c.name]))].join(" "));
    }
}
process.stdout.write(lines.join("\n") + "\n");
